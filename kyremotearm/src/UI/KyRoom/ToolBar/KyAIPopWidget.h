#pragma once

#include "KyPopupWidget.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

class KySuperButton;

// The AI popup: an "Open AI" switch and six items whose names and states the host supplies.
class KyAIPopWidget : public KyPopupWidget
{
    Q_OBJECT
public:
    explicit KyAIPopWidget(QWidget *parent = nullptr);

    void setAiSource(bool open, const QVariantMap &names, const QVariantList &enabled, const QVariantList &checked);
    KySuperButton *openButton() const { return m_open; }
    const QList<KySuperButton *> &items() const { return m_items; }

Q_SIGNALS:
    void AiOpenChanged(bool open);
    void AiCheckedChanged(int id, bool checked);

private:
    KySuperButton *m_open = nullptr;
    QList<KySuperButton *> m_items;
};
