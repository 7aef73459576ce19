#pragma once

#include <QVariant>

struct mpv_node;

// Conversion between QVariant and mpv's nodes. A node built by toNode must be released
// with freeNode.
namespace MpvNode {
void toNode(const QVariant &value, mpv_node *node);
void freeNode(mpv_node *node);
QVariant fromNode(const mpv_node *node);
} // namespace MpvNode
