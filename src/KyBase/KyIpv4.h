#pragma once

#include <QRegularExpression>
#include <QString>

// Dotted IPv4 addresses as the appliance and its forms take them: four decimal octets
// 0 to 255 joined by dots. Leading zeros are accepted ("192.168.001.010"), as the
// appliance's own forms accept them.
namespace KyIpv4 {

// The whole-text pattern, for a line edit's validator.
const QRegularExpression &pattern();

// True for a complete dotted address; surrounding blanks are not accepted.
bool isValid(const QString &text);

} // namespace KyIpv4
