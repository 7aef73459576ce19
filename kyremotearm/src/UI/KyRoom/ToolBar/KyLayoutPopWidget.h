#pragma once

#include "KyPopupWidget.h"

class QButtonGroup;

// The chooser of the video area's four tile layouts.
class KyLayoutPopWidget : public KyPopupWidget
{
    Q_OBJECT
public:
    explicit KyLayoutPopWidget(QWidget *parent = nullptr);
    ~KyLayoutPopWidget() override;

    // Checks the layout with this id (layout number - 1) without a signal; true when that changed the check.
    bool setLayoutChecked(int id);
    int checkedId() const;
    QButtonGroup *group() const { return m_group; }

Q_SIGNALS:
    void sigLayoutChecked(int nOrder, bool bSendData, bool sync);

private Q_SLOTS:
    void onButtonClicked(QAbstractButton *button);

private:
    QButtonGroup *m_group = nullptr;
};
