/*
 * Turns QVariants into trees of mpv nodes and back. toNode takes memory for strings, lists and
 * keys from the C allocator and calls itself for nested values; freeNode walks the same tree to
 * give it back. fromNode copies what it reads, so the node may be released right afterwards. Nodes
 * filled in by libmpv use its own allocation and must go to mpv_free_node_contents, not to
 * freeNode.
 */
#include "KyRtspPlay/libmpv/MpvNode.h"

#include <QVariantList>
#include <QVariantMap>
#include <cstdlib>
#include <cstring>
#include <mpv/client.h>

namespace MpvNode {

namespace {
char *copyText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    char *out = static_cast<char *>(std::malloc(utf8.size() + 1));
    // QByteArray keeps a zero byte after its data, so copying size() + 1 bytes brings the
    // terminator along, also for an empty text.
    std::memcpy(out, utf8.constData(), utf8.size() + 1);
    return out;
}
} // namespace

void toNode(const QVariant &value, mpv_node *node)
{
    std::memset(node, 0, sizeof(*node));
    // A value that fits no branch below, such as an invalid QVariant, stays at this format and
    // owns no memory.
    node->format = MPV_FORMAT_NONE;
    // The scalar types are compared exactly. canConvert would not do, because a string also claims
    // to convert to a number or a bool.
    const int type = value.userType();
    if (type == QMetaType::QString) {
        node->format = MPV_FORMAT_STRING;
        node->u.string = copyText(value.toString());
    } else if (type == QMetaType::Bool) {
        node->format = MPV_FORMAT_FLAG;
        node->u.flag = value.toBool() ? 1 : 0;
    } else if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong) {
        node->format = MPV_FORMAT_INT64;
        node->u.int64 = value.toLongLong();
    } else if (type == QMetaType::Double) {
        node->format = MPV_FORMAT_DOUBLE;
        node->u.double_ = value.toDouble();
    } else if (value.canConvert<QVariantList>()) {
        // A QStringList arrives here too, as it converts to a list. The command {"loadfile", url}
        // becomes an array node with num 2 and two string nodes.
        const QVariantList list = value.toList();
        auto *array = static_cast<mpv_node_list *>(std::calloc(1, sizeof(mpv_node_list)));
        array->num = int(list.size());
        // The spare element keeps the request above zero bytes for an empty list, where calloc may
        // return null.
        array->values = static_cast<mpv_node *>(std::calloc(list.size() + 1, sizeof(mpv_node)));
        for (int i = 0; i < list.size(); ++i)
            toNode(list.at(i), &array->values[i]);
        node->format = MPV_FORMAT_NODE_ARRAY;
        node->u.list = array;
    } else if (value.canConvert<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        auto *array = static_cast<mpv_node_list *>(std::calloc(1, sizeof(mpv_node_list)));
        array->num = int(map.size());
        array->values = static_cast<mpv_node *>(std::calloc(map.size() + 1, sizeof(mpv_node)));
        array->keys = static_cast<char **>(std::calloc(map.size() + 1, sizeof(char *)));
        int i = 0;
        for (auto it = map.cbegin(); it != map.cend(); ++it, ++i) {
            // Key and value share the index i, which is how mpv pairs them.
            array->keys[i] = copyText(it.key());
            toNode(it.value(), &array->values[i]);
        }
        node->format = MPV_FORMAT_NODE_MAP;
        node->u.list = array;
    }
}

void freeNode(mpv_node *node)
{
    if (node->format == MPV_FORMAT_STRING) {
        std::free(node->u.string);
    } else if (node->format == MPV_FORMAT_NODE_ARRAY || node->format == MPV_FORMAT_NODE_MAP) {
        mpv_node_list *list = node->u.list;
        for (int i = 0; i < list->num; ++i) {
            freeNode(&list->values[i]);
            // Only maps have keys. For an array toNode leaves the pointer null from calloc, so one
            // loop serves both kinds.
            if (list->keys)
                std::free(list->keys[i]);
        }
        std::free(list->values);
        std::free(list->keys);
        std::free(list);
    }
    // Makes a second freeNode on the same node do nothing.
    node->format = MPV_FORMAT_NONE;
}

QVariant fromNode(const mpv_node *node)
{
    switch (node->format) {
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(node->u.string);
    case MPV_FORMAT_FLAG:
        // The cast makes the QVariant a real Bool and not an Int; KyMpvPlayer::isMute tests for
        // that type.
        return bool(node->u.flag);
    case MPV_FORMAT_INT64:
        return qlonglong(node->u.int64);
    case MPV_FORMAT_DOUBLE:
        return node->u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node->u.list->num; ++i)
            list.append(fromNode(&node->u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node->u.list->num; ++i)
            map.insert(QString::fromUtf8(node->u.list->keys[i]), fromNode(&node->u.list->values[i]));
        return map;
    }
    default:
        // Formats without a case, MPV_FORMAT_NONE among them, become an invalid QVariant.
        return {};
    }
}

} // namespace MpvNode
