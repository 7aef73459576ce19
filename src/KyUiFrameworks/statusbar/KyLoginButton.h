#pragma once

#include "statusbar/KyInstanceList.h"

#include <QPixmap>
#include <QPushButton>

class QLabel;

// The logged-in user's greeting and avatar, the same in every title bar.
class KyLoginButton : public QPushButton, public KyInstanceList<KyLoginButton>
{
    Q_OBJECT
public:
    explicit KyLoginButton(QWidget *parent = nullptr);

    static void setUserInfo(const QString &name, const QPixmap &avatar);
    QLabel *nameLabel() const { return m_label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
    QWidget *m_avatar;
};
