#pragma once

namespace vitrino {

// The texts of the string table by name. Do not renumber: the numbers are the design's string ids
// (views, dialogs and the toolbar find their texts by them); 3100 and up are the program's own.
// Command strings are not listed here: they are looked up by their command id (LoadCommandString).
enum class StringId : int {
    // Start-up, settings, about
    DatenVersion = 100, // the data version of the shipped catalogue, "200" for 2.00
    InternetExplorerFehlt = 167,
    WarnungQuellverzeichnis = 3230,
    BrowserNichtGefunden = 3250, // where the registry entry behind 167 does not exist
    InfoText = 3251,             // the about box's markup
    SuchtextLeer = 3260,         // a search without a text
    SuchtextZuLang = 3261,       // a search text longer than the search field holds

    // Admin view
    AdminLoeschenFrage = 140,
    IdsNeuBerechnenWarnung = 141,
    AdminFertig = 3231,

    // Merging new series
    SucheNeueSerien = 149,
    NeueSerienEinfuegen = 150,
    NeueSerienEingefuegt = 151,
    // a merge that stopped part-way, the pass that could not read the whole data file (also the
    // take-over's), the entries of a package left out for a repeated id
    NeueSerienAbgebrochen = 3480,
    DatendateiNichtGanzGelesen = 3481,
    WiederholteIdsUebersprungen = 3482,
    WeitereEintraege = 3483,

    // Version-1 take-over
    DatenuebernahmeWarnung = 181,

    // Internet update
    UpdateBefehl = 174,
    UpdateGefundenFrage = 176,
    UpdateGeladen = 178,
    UpdateLadefehler = 179,
    KeinUpdateVorhanden = 180,
    UpdateNichtEingerichtet = 3430, // a build without update address or key

    // Backup and restore
    SicherungKopierfehler = 196,
    SicherungFertig = 197,
    WiederherstellungFehler = 204,
    WiederherstellungFertig = 205,
    // A backup's data file that is none of this program's: empty, no slot marked used or free, a
    // record of an unknown kind
    SicherungLeer = 3490,
    SicherungOhneDatensatz = 3491,
    SicherungUnbekannteArt = 3492,
    // Restore and take-over wait for another program's merge, restore or take-over only so long
    WiederherstellungDatendateiBelegt = 3493,
    UebernahmeDatendateiBelegt = 3494,
    // Lists and settings are files of their own, never a device, a pipe or a folder
    AusgabeKeineDatei = 3495,
    EinstellungenKeineDatei = 3496,
    BildWieSicherungsdatei = 3497, // an own picture named like the backup's data file is not copied
    // The automatic backups made on closing: a copy that could not be made, the question before a
    // restore from one, a name that is none of them, the columns of their list and a size in KB
    AutoSicherungFehler = 3740,
    AutoSicherungWiederherstellenFrage = 3741,
    AutoSicherungUnbekannt = 3742,
    AutoSicherungSpalteDatum = 3743, // the column titles follow in column order
    AutoSicherungSpalteUhrzeit = 3744,
    AutoSicherungSpalteGroesse = 3745,
    AutoSicherungGroesse = 3746,
    // Back to the safety copy: the question with its date, the report, none there to go back to
    SicherheitskopieZurueckFrage = 3705,
    SicherheitskopieZurueckFertig = 3706,
    KeineSicherheitskopie = 3707,

    // Version-1 take-over: what the version-1 directory held, and what was taken over
    UebernahmeVerzeichnisFehlt = 3471,
    UebernahmeKeineDaten = 3472,
    UebernahmeFertig = 3473,
    UebernahmeAbgebrochen = 3484,
    UebernahmeDateiZuGross = 3485,

    // vitrinotool
    ToolAufruf = 3100,
    ToolUnbekannterBefehl = 3101,
    ToolFalscheArgumente = 3102,
    ToolVerzeichnisNichtGewechselt = 3103,
    ToolPaketNichtGelesen = 3104,
    DateiNichtGeschrieben = 3105,
    ToolIdsNichtNeuBerechnet = 3107,
    ToolKeinVerzeichnis = 3108,

    // Package checks: texts the format cannot carry (with one line per entry), files refused
    // before reading, repeated ids, a data file another merge holds
    PaketTexteNichtSchreibbar = 3110,
    PaketEintragKategorie = 3111,
    PaketEintragSerie = 3112,
    PaketEintragFigur = 3113,
    PaketKeineDatei = 3114,
    PaketZuGross = 3115,
    PaketZuVieleEintraege = 3116,
    PaketIdWiederholt = 3117,
    DatendateiWirdAktualisiert = 3118,

    // Record store: the disk-error message, the texts of its causes in the order of the cause codes
    // (DiskFehlerKeineInformation + cause), the text for any other cause; the record-size warning.
    DiskFehlerMeldung = 3200,
    DiskFehlerKeineInformation = 3201,
    DiskFehlerUnbekannt = 3202,
    DiskFehlerDateiNichtGefunden = 3203,
    DiskFehlerUngueltigerDateiname = 3204,
    DiskFehlerZuVieleOffeneDateien = 3205,
    DiskFehlerZugriffVerweigert = 3206,
    DiskFehlerUngueltigesFilehandle = 3207,
    DiskFehlerArbeitsverzeichnisLoeschen = 3208,
    DiskFehlerVerzeichnisVoll = 3209,
    DiskFehlerPositionierung = 3210,
    DiskFehlerHardware = 3211,
    DiskFehlerMehrfachzugriff = 3212,
    DiskFehlerBereichGesperrt = 3213,
    DiskFehlerFestplatteVoll = 3214,
    DiskFehlerHinterDateiende = 3215,
    DiskFehlerNummer = 3216,
    KeineNummerFrei = 3119, // no "Nummer" below the limit is left
    ControlSizeWarnung = 3220,
    DatendateiErsetzt = 3221, // the file held open was replaced at its path: nothing more is written

    // Frame and view titles (1024 + view number)
    ProgrammTitel = 128,
    TitelHauptmenue = 1025,
    TitelAdmin = 1026,
    TitelSerie = 1027,
    TitelListen = 1028,
    TitelStatistik = 1029,
    KomponentenFehler = 3301, // the operating system's component services are not usable

    // Thumbnails of the object lists
    BitmapNichtErstellt = 133,
    BildNichtGeladen = 134,

    // Edit sheets
    BlattTitelFiguren = 135,
    DateiNichtKopiert = 136,
    DateinameZuLang = 137,
    BlattTitelSerie = 138,
    BlattTitelKategorie = 139,
    BildzuordnungAufhebenFrage = 202,
    BilddateiLoeschenFrage = 203,
    FeldZahlBereich = 3240,      // a number field of a page holds no number in its range
    BildnameNichtErlaubt = 3241, // a chosen picture's name could leave "bilder/"
    BilddateiNichtGeloescht = 3242,
    BilddateiAusserhalb = 3243,        // an old record's picture name points out of "bilder/"
    BildnameNichtSpeicherbar = 3246,   // a chosen picture's name holds a letter Windows-1252 has not
    BildnameWieSicherungsdatei = 3247, // a chosen picture's name is the backup's data file's

    // Category overview
    AlleKategorienTitel = 147,
    KategorieInfo = 148,
    VersionInfo = 153,
    KategorieNichtLeer = 154,
    KategorieLoeschenFrage = 155,
    SerieNichtLeer = 156,
    SerieLoeschenFrage = 157,
    NeueKategorie = 158,
    NeueSerieKnopf = 159,
    NeueSerie = 184,

    // Series view
    SerieTitel = 143,
    SerieInfo = 145,
    FigurInfo = 146,
    FigurLoeschenFrage = 152,
    SerieMeineSammlung = 185,
    StandardfigurNichtLoeschbar = 189,
    AnzahlHoechstwert = 3270,            // figures not counted further: their count is at the field's limit
    NeuerEintragNichtGespeichert = 3271, // a new object's append failed; retry or give it up

    // Undo and redo of the collector's own changes: the status texts of the two commands, the steps
    // named there, a step refused because another program changed its objects or held the file
    RueckgaengigStatus = 3700,
    WiederholenStatus = 3701,
    RueckgaengigFremdeAenderung = 3702,
    WiederholenFremdeAenderung = 3703,
    RueckgaengigDatendateiBelegt = 3704,
    SchrittFigurPlus = 3710,
    SchrittFigurMinus = 3711,
    SchrittAlleFigurenPlus = 3712,
    SchrittAlleFigurenMinus = 3713,
    SchrittNeueFigur = 3714,
    SchrittFigurBearbeiten = 3715,
    SchrittFigurVerschieben = 3716,
    SchrittFigurLoeschen = 3717,
    SchrittNeueSerie = 3718,
    SchrittSerieBearbeiten = 3719,
    SchrittSerieVerschieben = 3720,
    SchrittSerieLoeschen = 3721,
    SchrittNeueKategorie = 3722,
    SchrittKategorieBearbeiten = 3723,
    SchrittKategorieLoeschen = 3724,

    // Lists view
    AnzahlStueck = 160,
    AnzahlMalDoppelt = 161,
    ZwischenJahren = 162,
    SummeFiguren = 163,
    AnzahlFiguren = 164,
    AnzahlFehlen = 165,
    AnzahlDoppelt = 166,
    TextdateiErstellt = 168,
    // the group column of a list's CSV file (series in the lists, categories in the statistics), and
    // the messages after a CSV file or a PDF file was written
    ListeGruppeSerie = 3670,
    ListeGruppeKategorie = 3671,
    CsvDateiErstellt = 3672,
    PdfDateiErstellt = 3673,
    ListenSpalteFigurName = 1104, // the column titles follow in column order
    ListenSpalteKatalogwert = 1105,
    ListenSpalteMeineAnzahl = 1106,
    ListenSpalteDoppelte = 1107,
    ListenSpalteFehlt = 1108,
    ListeMeineFiguren = 1120, // + list kind
    ListeMeineDoppelten = 1121,
    ListeFehlende = 1122,
    ListeAlleFiguren = 1123,

    // Trade matching: a partner's list that cannot be read, the two lists of the result, the kinds
    // of a partner's list, the note on the rows that fit none of the collector's figures
    PartnerKeineListe = 3600,
    PartnerZeileBeschaedigt = 3601,
    PartnerKodierung = 3602,
    PartnerZuGross = 3603,
    PartnerKeineDatei = 3604,
    PartnerNichtLesbar = 3605,
    PartnerKeineListeGewaehlt = 3606,
    TauschBekommen = 3607,
    TauschGeben = 3608,
    TauschTitel = 3609,
    TauschDateienUnd = 3610,
    TauschSpalteBeimPartner = 3611,
    TauschArtAutomatisch = 3612, // the kinds a file can be named, in the order of PartnerArt
    TauschArtDoppelte = 3613,
    TauschArtFehlende = 3614,
    TauschArtBeide = 3615,
    TauschGelesenAls = 3616,
    TauschAllesZugeordnet = 3617,
    TauschNichtZugeordnet = 3618,
    TauschWeitere = 3619,
    TauschZeileInSerie = 3620,
    TauschReiter = 3621,

    // Statistics view
    StatistikInfo = 182,
    SummeSerien = 183,
    StatistikVorhanden = 1136,
    StatistikDoppelt = 1137,
    StatistikFehlen = 1138,
    StatistikSpalteSerienname = 1144,
    StatistikSpalteVorhanden = 1145,
    StatistikSpalteDoppelt = 1146,
    StatistikSpalteFehlt = 1147,

    // Completeness of a series or category: its owned series figures of all its series figures
    Vollstaendigkeit = 3650,            // owned, figures, whole percent rounded down
    VollstaendigkeitOhneFiguren = 3651, // owned, figures: no percent of nothing
    SerieVollstaendigkeit = 3652,       // the series panel's line, after the design's text
    KategorieVollstaendigkeit = 3653,   // the category panel's line, after the design's text
    ObjektSpalteVollstaendigkeit = 3654,

    // Column titles of the object lists
    ObjektSpalteSeriennr = 1088,
    ObjektSpalteBezeichnung = 1089,
    ObjektSpalteFigurBezeichnung = 1090,
    ObjektSpalteFiguren = 1091,
    ObjektSpalteKatalogwert = 1094,
    ObjektSpalteMeinWert = 1095,
    ObjektSpalteSerieKategorie = 1097,

    // vitrinosetup: the wizard, its pages and its messages
    SetupTitel = 102,
    LizenzNichtAkzeptiert = 103,
    SetupKopierfehler = 104,
    StartmenueFehler = 105,
    SetupBeenden = 106,
    VerzeichnisNichtErstellt = 107,
    SetupUpdaten = 110,
    KeineAeltereVersion = 111,
    VerzeichnisUeberschrift = 1001, // the directory page's texts, numbered as its controls
    VerzeichnisHinweis = 1002,
    InstallierenNach = 1003,
    InstallationLaeuft = 1004,
    UpdateHinweis = 1009,
    LizenzSeitenTitel = 3400,
    VerzeichnisSeitenTitel = 3401,
    StartmenueSeitenTitel = 3402,
    LizenzWillkommen = 3403,
    LizenzBitte = 3404,
    LizenzEinverstanden = 3405,
    Lizenzvertrag = 3406,
    InstallationFertig = 3407,
    SetupZurueck = 3408,
    SetupWeiter = 3409,
    SetupAbbrechen = 3410,
    UpdatePaketBeschaedigt = 3411,
    UpdatePaketUnsichererEintrag = 3412, // an archive entry that would leave the unpacking folder
    UpdatePaketNichtEntpackt = 3413,
    UpdatePaketZuGross = 3414,            // more entries or bytes than an update may unpack
    EinstellungenNichtGespeichert = 3416, // the setup could not record the installation
    ProgrammNichtGestartet = 3417,
    VerzeichnisNichtVollstaendig = 3418,
    NeuereVersionInstalliert = 3419,
    // The start entry of the desktop's program menu
    DesktopEintragArt = 3520,
    DesktopEintragKommentar = 3521,
    // vitrino-manager, the start from the Debian package: what keeps it from laying out or starting
    // the collector's installation
    PaketDateienFehlen = 3800,
    SammlungsordnerNichtAngelegt = 3801,
    ProgrammdateienNichtKopiert = 3802,
    ProgrammNichtStartbar = 3803,

    // Status bar
    StatusBereit = 57345,
    StatusUmschaltFest = 59137,
    StatusNum = 59138,
    StatusRollenFest = 59139,
};

// The text offset places after first: the texts that run in a row (column titles, disk-error causes).
constexpr StringId operator+(StringId first, int offset) {
    return static_cast<StringId>(static_cast<int>(first) + offset);
}

} // namespace vitrino
