#pragma once

// The command ids of the menus, toolbars and context menus: one name per id for the views and the
// frame (the resource tables list the bare numbers, as the design does). Never renumber them.
namespace vitrino::command {

// Frame, navigation and help
inline constexpr int Back = 32775;
inline constexpr int Admin = 32772;
inline constexpr int Lists = 32814;
inline constexpr int Statistics = 32815;
inline constexpr int Search = 32828;
inline constexpr int Manual = 32852;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int ToolBar = 59392;
inline constexpr int StatusBar = 59393;

// Data safety and updates
inline constexpr int TakeOver = 32871;
inline constexpr int InternetUpdate = 32867;
inline constexpr int Backup = 32888;
inline constexpr int Restore = 32889;
// The program's own: the list of the automatic backups, from which one can be restored.
inline constexpr int AutoBackups = 3770;

// New, edit, delete of whatever the view shows
inline constexpr int New = 32784;
inline constexpr int Edit = 32782;
inline constexpr int Delete = 32786;

// Category overview
inline constexpr int ShowSeries = 32793;
inline constexpr int AllCategories = 32796;
inline constexpr int NewCategory = 32808;
inline constexpr int EditCategory = 32809;
inline constexpr int DeleteCategory = 32810;
inline constexpr int NewSeries = 32811;
inline constexpr int EditSeries = 32802;
inline constexpr int DeleteSeries = 32820;
inline constexpr int IconNew = 32824;
inline constexpr int IconEdit = 32825;
inline constexpr int IconDelete = 32826;
inline constexpr int IconShow = 32827;

// Series view
inline constexpr int AllFiguresPlusOne = 32857;
inline constexpr int AllFiguresMinusOne = 32858;
inline constexpr int FigurePlusOne = 32859;
inline constexpr int FigureMinusOne = 32860;

// Admin view
inline constexpr int AdminRecordClass = 32779;
inline constexpr int WritePackage = 32803;
inline constexpr int WriteTestPackage = 32869;
inline constexpr int RecalculateIds = 32791;
inline constexpr int AdminEdit = 32885;

// Lists view
inline constexpr int ListMyCollection = 32833;
inline constexpr int ListDoubles = 32834;
inline constexpr int ListMissing = 32835;
inline constexpr int ListAllFigures = 32836;
inline constexpr int ListOutput = 32839;
inline constexpr int ListOptions = 32847;
inline constexpr int Print = 32843;
inline constexpr int WriteHtml = 32844;
inline constexpr int WriteText = 32845;
// The program's own: compares a trade partner's lists with the collection.
inline constexpr int TradeMatch = 3640;

// The program's own: icon size of the overview's and the series view's icon lists. Their status texts
// are the strings of the same ids.
inline constexpr int IconSizeSmall = 3500;
inline constexpr int IconSizeMedium = 3501;
inline constexpr int IconSizeLarge = 3502;
// A list as a CSV file for spreadsheets and as a PDF file of its printed pages.
inline constexpr int WriteCsv = 3690;
inline constexpr int WritePdf = 3691;

// The program's own: undo and redo of the collector's changes of this session, and the way back to
// the data file as it was before the last restore or take-over (its safety copy).
inline constexpr int Undo = 3730;
inline constexpr int Redo = 3731;
inline constexpr int UndoRestore = 3732;

} // namespace vitrino::command
