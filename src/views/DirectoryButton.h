#pragma once

class QLineEdit;
class QPushButton;

namespace vitrino {

// The "..." button beside a directory field: it opens the folder chooser at the folder the field
// names and puts the chosen folder into the field.
void ConnectDirectoryButton(QPushButton& button, QLineEdit& field);

} // namespace vitrino
