#pragma once

#include "CViewDlg.h"

#include <cstdint>
#include <string>
#include <vector>

class VitrinoObject;

namespace vitrino {

class CCaptionBar;
class CImageControl;
class CMarkupTextControl;
class CObjektListe;

// One series: its picture and figures, the series figures as icons with their counts, its variants
// and accessories as a list, and the figure last selected in either list. Here the collector counts:
// one figure or all series figures up and down, and creates, edits, moves and deletes figures.
class CSerieView : public CViewDlg {
    Q_OBJECT
public:
    explicit CSerieView(ViewHost& host);

    // A series becomes the shown series; a figure item makes its series shown and itself the figure
    // selected after the next full refresh. Anything else changes nothing.
    void SetObject(std::int32_t nummer);
    void ShowObject(int objectNummer) override;
    // The rows and the figure panel of the changed objects anew, and the series panels; everything when
    // the series itself changed, the overview when it is gone.
    void ShowChangedObjects(const std::vector<std::int32_t>& nummern) override;

    std::int32_t CurrentSeries() const { return m_currentSeries; }
    std::int32_t CurrentFigure() const { return m_currentFigure; }

protected:
    bool OnInitDialog() override;

private:
    void RegisterCommands();
    void FullRefresh();
    void RefreshSeriesPanels();
    void SelectPendingFigure();
    // The figure panel for the object, or empty for nullptr.
    void ShowFigure(const VitrinoObject* figure);
    void ShowFigureData(const VitrinoObject& figure); // the panel's text only
    void ShowSelectionOf(int controlId);
    void NewFigure();
    void EditFigure();
    void DeleteFigure();
    void EditSeries();
    // Adds delta to the figure's count, never below 0; false when the figure is not there to change.
    // A figure whose count would pass the limit stays as it is, and its name goes to atLimit.
    bool ChangeCount(std::int32_t nummer, int delta, std::vector<std::string>& atLimit);
    void ChangeCurrentCount(int delta);
    void ChangeAllCounts(int delta);
    void ReportCountsAtLimit(const std::vector<std::string>& names);
    // The list that shows a figure item of this series: the icons for series figures, else the extras.
    CObjektListe& ListOf(const VitrinoObject& figure) const;
    void RemoveFromLists(std::int32_t nummer);

    CImageControl* m_seriesPicture = nullptr;    // 1007
    CMarkupTextControl* m_seriesName = nullptr;  // 1025
    CMarkupTextControl* m_seriesPanel = nullptr; // 1026
    CImageControl* m_figurePicture = nullptr;    // 1006
    CMarkupTextControl* m_figurePanel = nullptr; // 1027
    CCaptionBar* m_figuresHeading = nullptr;     // 1022
    CObjektListe* m_figures = nullptr;           // 1001: the series figures as icons
    CObjektListe* m_extras = nullptr;            // 1023: variants and accessories

    std::int32_t m_currentSeries = 0;
    std::int32_t m_currentFigure = 0; // 0: the figure panel is empty
    std::string m_figurePictureName;  // of the figure in the panel
    std::int32_t m_pendingSelection = -1;
};

} // namespace vitrino
