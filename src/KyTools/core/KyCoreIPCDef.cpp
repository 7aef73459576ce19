/*
 * Prints the media-core types to QDebug for log lines. Each operator holds a QDebugStateSaver, so
 * the spacing and quoting it sets for itself are undone on return and the caller's line goes on as
 * before. Records with a source field pass it to the SourceType printer, so it reads the same in
 * each of them.
 */
#include "core/KyCoreIPCDef.h"

#include <QMetaEnum>

using namespace KyCoreIPCDef;

// Views print as one word, so Src_View3 gives "view3". Values without a case, such as Src_Picture
// (-3) or a raw 105, reach the default and print as plain numbers.
QDebug operator<<(QDebug debug, SourceType type)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    switch (type) {
    case Src_None:
        return debug << "none";
    case Src_Pvs:
        return debug << "viewpvs";
    case Src_View0:
    case Src_View1:
    case Src_View2:
    case Src_View3:
    case Src_View4:
    case Src_View5:
        return debug << "view" << int(type);
    default:
        return debug << int(type);
    }
}

QDebug operator<<(QDebug debug, MixLayout layout)
{
    // Indexed by the enum value, so the order must match MixLayout: value 5 gives "Mix_10". A new
    // layout needs an entry here and a higher upper bound in the test below.
    static const char *const names[] = {"Mix_None", "Mix_1", "Mix_11", "Mix_12", "Mix_22", "Mix_10", "Mix_13",
        "Mix_User1", "Mix_User2", "Mix_User3", "Mix_User4"};
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    if (layout >= Mix_None && layout <= Mix_User4)
        return debug << names[layout];
    return debug << int(layout);
}

QDebug operator<<(QDebug debug, const MixItem &item)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MixItem{type:" << item.type << ",rect:" << item.rect << ",data:" << item.data << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const UserLayoutItem &item)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "{type:" << item.type << " visible:" << item.visible << " rect:" << item.rect << "}";
    return debug;
}

// A view source gives, for example, {view2,QRect(0,0 640x360)}.
QDebug operator<<(QDebug debug, const SourceRect &rect)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "{" << rect.type << "," << rect.rect << "}";
    return debug;
}

QDebug operator<<(QDebug debug, const LayoutBorder &border)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "LayoutBorder {visible:" << border.visible << ",width:" << border.width
                    << ",color:" << border.color;
    return debug;
}

// The text colour is printed with its alpha, the background colour without, as the background's
// alpha is a field of its own.
QDebug operator<<(QDebug debug, const Subtitle &s)
{
    QDebugStateSaver saver(debug);
    // Concatenated, not chained arg(): a "%1" in the caption must stay as it is.
    const QString text = QStringLiteral("{size:") + QString::number(s.size) + QStringLiteral(",color:")
        + s.color.name(QColor::HexArgb) + QStringLiteral(",index:") + QString::number(s.index)
        + QStringLiteral(",visible:") + (s.visible ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(",text:") + s.text + QStringLiteral(",backgroundshow:")
        + (s.backgroundshow ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(",backgroundalpha:")
        + QString::number(s.backgroundalpha) + QStringLiteral(",backgroundcolor:")
        + s.backgroundcolor.name(QColor::HexRgb) + QStringLiteral("}");
    debug.nospace().noquote() << text;
    return debug;
}

// Tells only whether a pixmap is set, since its contents would be of no use in a log.
QDebug operator<<(QDebug debug, const VKMixSource &source)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "{source:" << source.source << ",visible:" << source.visible << ",top:" << source.top
                    << ",use pixmap:" << !source.pixmap.isNull() << "}";
    return debug;
}

// As a non-template, this overload is preferred to Qt's general one for QHash. Entries come in
// hash order, which is not sorted by layout; an empty hash prints "QHash()".
QDebug operator<<(QDebug debug, const QHash<VKMixLayout, VKLayerRects> &rects)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "QHash(";
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        debug << "(" << int(it.key()) << ", {figure " << it->figureRect << " visible:" << it->figureVisible
              << "}{foreground " << it->foregroundRect << " visible:" << it->foregroundVisible << "})";
    }
    debug << ")";
    return debug;
}
