#pragma once

namespace vitrino {

// Templates and control ids of the edit sheets' pages.
inline constexpr int kFigurNameTemplate = 135;
inline constexpr int kFigurBildTemplate = 136;
inline constexpr int kSerienNameTemplate = 137;
inline constexpr int kKategorieNameTemplate = 138;

// Data pages (the same id means the same field on every page that has it).
inline constexpr int kNameEdit = 1008;
inline constexpr int kNotizEdit = 1016;
inline constexpr int kKategorieCombo = 1017;
inline constexpr int kJahrSpin = 1019;
inline constexpr int kSerienNummerSpin = 1014;
inline constexpr int kFigurenTypCombo = 1012;
inline constexpr int kZubehoerEdit = 1009;
inline constexpr int kSerieCombo = 1010;
inline constexpr int kWertEdit = 1011;
inline constexpr int kSerienFigurCheck = 1014;
inline constexpr int kAnzahlSpin = 1013;

// Picture page.
inline constexpr int kBildImage = 1006;
inline constexpr int kBildNameField = 1008;
inline constexpr int kDurchsuchenButton = 1007;
inline constexpr int kBildLoeschenButton = 1072;

} // namespace vitrino
