#pragma once

#include <QVariantMap>
#include <QWidget>

class KyImageButton;
class QLabel;

// The count of online users and the lecturer's manage toggle above the list.
class KyOnlineUserTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit KyOnlineUserTitleBar(QWidget *parent = nullptr);

    void setCurrentUserInfo(const QVariantMap &user);
    void resetRoom();
    QLabel *countLabel() const { return m_count; }
    KyImageButton *manageButton() const { return m_manage; }
    QWidget *manageArea() const { return m_manageArea; }

Q_SIGNALS:
    void sigManageButtonChecked(bool bCheck);

private Q_SLOTS:
    void slotManageChecked(bool bCheck);
    void onUserNumChaned(int count);

private:
    QLabel *m_count = nullptr;
    KyImageButton *m_manage = nullptr;
    QWidget *m_manageArea = nullptr;
};
