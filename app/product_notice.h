#pragma once

#include <QString>

namespace nuklidor {

// Who made the program, in Chinese and in English, as the About box and the
// status bar say it.
QString AuthorChinese();
QString AuthorEnglish();

// The status bar's usual notice: what the program is and who made it.
QString UsualNotice();

} // namespace nuklidor
