#include "KyIpv4.h"

namespace KyIpv4 {

const QRegularExpression &pattern()
{
    static const QRegularExpression expression(
        QStringLiteral("^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
    return expression;
}

bool isValid(const QString &text)
{
    // "$" also matches before a final line end, which an address never has.
    return !text.endsWith(QLatin1Char('\n')) && pattern().match(text).hasMatch();
}

} // namespace KyIpv4
