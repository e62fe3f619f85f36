#pragma once

#include "CViewDlg.h"

#include <cstdint>
#include <string>

class VitrinoObject;

namespace vitrino {

class CCaptionBar;
class CImageControl;
class CMarkupTextControl;
class CObjektListe;

// The category overview, the program's hub: the categories as icons on the left; on the right all
// categories, or one category with its series. Creates, edits and deletes categories and series and
// opens the series view.
class CHauptmenueView : public CViewDlg {
    Q_OBJECT
public:
    static constexpr int kAllCategories = -1;

    explicit CHauptmenueView(ViewHost& host);

    std::int32_t CurrentCategory() const { return m_currentCategory; }
    void OnDestroy() override;
    // After the data file changed as a whole (a merge, a restore): both lists and the right side anew.
    void ReloadAll();
    // Everything anew as ReloadAll, keeping the category shown and the row selected while they are
    // still there.
    void ShowChangedObjects(const std::vector<std::int32_t>& nummern) override;

protected:
    bool OnInitDialog() override;

private:
    void RegisterCommands();
    void Refresh();
    void ShowSelection();
    void ShowCategoryOfIconList();
    void NewCategory();
    void NewSeries();
    void EditCategory(std::int32_t nummer);
    void DeleteCategory(std::int32_t nummer);
    void EditSelectedSeries();
    void DeleteSelectedSeries();
    void UpdateNewButton(CommandUpdate& update);

    // The category an edit or delete of "the category" means: the shown one, else the selection.
    std::int32_t ChosenCategory() const;
    std::int32_t SelectedNummer() const;     // of the right list, -1 without a selection
    std::int32_t SelectedIconNummer() const; // of the left list, -1 without a selection
    bool HasSelection() const { return SelectedNummer() >= 0; }

    CObjektListe* m_list = nullptr;        // 1001: categories or the shown category's series
    CObjektListe* m_categories = nullptr;  // 1004: all categories as icons
    CCaptionBar* m_heading = nullptr;      // 1022
    CImageControl* m_picture = nullptr;    // 1006
    CMarkupTextControl* m_panel = nullptr; // 1025
    std::int32_t m_currentCategory = kAllCategories;
};

} // namespace vitrino
