#pragma once

#include "KyPopupWidget.h"

#include <QVariantMap>

class QButtonGroup;
class QStackedWidget;

// The director popup: manual, semi-automatic or fully automatic directing, and in manual mode
// the picture source.
class KyBroadcastPopWidget : public KyPopupWidget
{
    Q_OBJECT
public:
    explicit KyBroadcastPopWidget(QWidget *parent = nullptr);

    // Neither emits a signal.
    void setDirectorSetting(const QVariantMap &setting);
    // Maps video-type ids (as text) to display names; applied only with one entry a source button.
    void setDirectorSource(const QVariantMap &source);

    QButtonGroup *modeGroup() const { return m_modeGroup; }
    QButtonGroup *sourceGroup() const { return m_sourceGroup; }
    QStackedWidget *pages() const { return m_pages; }

Q_SIGNALS:
    void directorChanged(int autoType, int videoType, bool compound);

private Q_SLOTS:
    void onTabButtonClicked(QAbstractButton *button);
    void onHandButtonClicked(QAbstractButton *button);

private:
    bool compound() const;

    QButtonGroup *m_modeGroup = nullptr;
    QButtonGroup *m_sourceGroup = nullptr;
    QStackedWidget *m_pages = nullptr;
    QVariantMap m_setting;
};
