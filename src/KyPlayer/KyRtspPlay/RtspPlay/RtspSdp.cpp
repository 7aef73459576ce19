/*
 * Turns the text of a session description into a list of media and derives decoder setup data from
 * their format parameters. parse() goes through the text once, line by line, and applies each
 * attribute to the medium opened by the last "m=" line, so the order of lines matters.
 * h264ParameterSets() and aacConfig() later read the stored parameters and return an empty array
 * when there is nothing usable.
 */
#include "KyRtspPlay/RtspPlay/RtspSdp.h"

#include <QList>
#include <cctype>

namespace {

// "a=rtpmap:96 H264/90000" or "a=fmtp:96 ..." for the medium's own payload type only.
bool attributeFor(const QByteArray &value, int payloadType, QByteArray *rest)
{
    // A space at index 0 would mean an empty payload type, so it is refused like a missing one.
    const int space = value.indexOf(' ');
    if (space <= 0)
        return false;
    bool ok = false;
    const int type = value.left(space).toInt(&ok);
    if (!ok || type != payloadType)
        return false;
    *rest = value.mid(space + 1).trimmed();
    return true;
}

} // namespace

RtspSdp RtspSdp::parse(const QByteArray &text)
{
    RtspSdp sdp;
    RtspSdpMedia *current = nullptr;
    for (QByteArray line : text.split('\n')) {
        // Lines end in CRLF, and trimming removes the carriage return left by the split.
        line = line.trimmed();
        if (line.size() < 2 || line[1] != '=')
            continue;
        const char kind = line[0];
        const QByteArray value = line.mid(2);
        if (kind == 'm') {
            // m=video 0 RTP/AVP 96: only the first payload type is used.
            const QList<QByteArray> parts = value.split(' ');
            RtspSdpMedia medium;
            medium.type = parts.value(0);
            bool ok = false;
            // "video 0 RTP/AVP 96" splits into four parts and gives 96. With fewer parts, ok stays
            // false and the type becomes -1.
            medium.payloadType = parts.size() >= 4 ? parts[3].toInt(&ok) : -1;
            if (!ok)
                medium.payloadType = -1;
            sdp.media.push_back(medium);
            // Taken anew after each push_back, because a growing vector moves its elements and
            // older pointers dangle.
            current = &sdp.media.back();
            continue;
        }
        if (kind != 'a')
            continue;
        const int colon = value.indexOf(':');
        const QByteArray name = colon < 0 ? value : value.left(colon);
        const QByteArray argument = colon < 0 ? QByteArray() : value.mid(colon + 1).trimmed();
        // Before the first "m=" line this is the control address of the whole session, afterwards
        // that of the current medium.
        if (name == "control") {
            (current ? current->control : sdp.control) = argument;
            continue;
        }
        if (!current)
            continue;
        QByteArray rest;
        if (name == "rtpmap" && attributeFor(argument, current->payloadType, &rest)) {
            const QList<QByteArray> parts = rest.split('/');
            current->encoding = parts.value(0).toUpper();
            current->clockRate = parts.value(1).toInt();
            // "MPEG4-GENERIC/16000/2" gives 2 channels, "H264/90000" has no third part and gives
            // 1.
            current->channels = parts.size() > 2 ? qMax(1, parts[2].toInt()) : 1;
        } else if (name == "fmtp" && attributeFor(argument, current->payloadType, &rest)) {
            for (const QByteArray &pair : rest.split(';')) {
                // Only the first equals sign separates key and value, so Base64 padding at the end
                // of a parameter set survives.
                const int equals = pair.indexOf('=');
                if (equals > 0)
                    current->format.insert(pair.left(equals).trimmed().toLower(), pair.mid(equals + 1).trimmed());
            }
        }
    }
    return sdp;
}

QByteArray RtspSdp::resolve(const QByteArray &base, const QByteArray &control)
{
    if (control.isEmpty() || control == "*")
        return base;
    if (control.toLower().startsWith("rtsp://"))
        return control;
    if (base.endsWith('/'))
        return base + control;
    return base + '/' + control;
}

QByteArray RtspSdpMedia::h264ParameterSets() const
{
    QByteArray annexB;
    for (const QByteArray &set : format.value("sprop-parameter-sets").split(',')) {
        // A set that fails to decode is skipped and the others are kept.
        const auto decoded = QByteArray::fromBase64Encoding(set.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty())
            continue;
        // The length is given explicitly because the start code begins with zero bytes, which
        // would end a plain C string at once.
        annexB += QByteArray::fromRawData("\0\0\0\1", 4) + decoded.decoded;
    }
    return annexB;
}

QByteArray RtspSdpMedia::aacConfig() const
{
    const QByteArray hex = format.value("config");
    if (hex.isEmpty() || hex.size() % 2 != 0)
        return {};
    // fromHex skips characters that are not hex digits, which would shift the remaining digits, so
    // they are ruled out first. "1210" becomes the two bytes 0x12 0x10.
    for (const char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    return QByteArray::fromHex(hex);
}
