#pragma once

#include "controls/KyPageBase.h"

class QLabel;

// A page whose own module is not part of this build: its title, the class it was opened
// with, and the way back home.
class KyStandInPage : public KyPageBase
{
    Q_OBJECT
public:
    KyStandInPage(const QString &objectName, const QString &title, QWidget *parent = nullptr);

    void resetData(bool sync) override;
    void setPageData(const QJsonObject &data) override;
    QJsonObject pageData() const { return m_data; }
    int entries() const { return m_entries; }

private:
    QLabel *m_detail = nullptr;
    QJsonObject m_data;
    int m_entries = 0;
};
