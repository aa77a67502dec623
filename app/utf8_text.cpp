/*
 * Decodes UTF-8 with the flag that keeps a leading byte order mark as a character.
 */
#include "utf8_text.h"

#include <QStringDecoder>

namespace nuklidor {

QString FromUtf8Exactly(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace nuklidor
