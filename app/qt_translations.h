#pragma once

namespace nuklidor {

// Qt's own dialogs and buttons (the file dialog, a message box's buttons)
// in the interface's language: Qt's Chinese translations, from the
// system's Qt, in the Chinese interface; Qt's English in the English one.
// The program's own texts are never translated: they are bilingual already.
void UseQtTranslations(bool chinese);

} // namespace nuklidor
