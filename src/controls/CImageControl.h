#pragma once

#include <QImage>
#include <QWidget>

#include <string>

namespace vitrino {

// Shows one picture, centred, reduced in proportion to fit and never enlarged, on white.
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
    QImage m_picture;
};

} // namespace vitrino
