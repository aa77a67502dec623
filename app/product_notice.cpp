/*
 * Builds the program's author lines and joins them, two spaces apart, after the bilingual title
 * into the status bar's usual notice.
 */
#include "product_notice.h"

namespace nuklidor {

QString AuthorChinese() {
    return QStringLiteral("作者：Nuklidor 开发组");
}

QString AuthorEnglish() {
    return QStringLiteral("Author: the Nuklidor developers");
}

QString UsualNotice() {
    return QStringLiteral(
               "Nuklidor核能星盘：原子质量与能量计算 Mass and energy balance of one atom  ") +
           AuthorChinese() + QStringLiteral("  ") + AuthorEnglish();
}

} // namespace nuklidor
