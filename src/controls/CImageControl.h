#pragma once

#include <QImage>
#include <QWidget>

#include <string>

namespace vitrino {

// Shows one picture, centred, reduced in proportion to fit and never enlarged, on white. The picture is
// decoded at the size it is shown on the control's screen (its pixels, not its points) and decoded
// anew when that size changes, so it is sharp at any device pixel ratio and a large photo is never
// held whole.
class CImageControl : public QWidget {
    Q_OBJECT

public:
    explicit CImageControl(QWidget* parent = nullptr);

    // Decodes the file (a path as the file system spells it; JPEG and every other format Qt reads).
    // On failure the control stays white and false is returned.
    bool LoadPicture(const std::string& path);
    void ClearPicture();
    // The picture at path, or the empty area when there is none (an empty path).
    void ShowPicture(const std::string& path);
    bool HasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room the picture has on the screen, in its pixels.
    QSize ScreenPixels() const;
    void Decode();

    std::string m_path;
    QImage m_picture;
    QSize m_fullSize;  // the whole picture as shown
    QSize m_decodedIn; // the screen pixels m_picture was decoded for
};

} // namespace vitrino
