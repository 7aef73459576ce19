#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class KyZKToolButtonWidget;
class KyZizovEdurDevicesListWidget;
struct KyZKDevicesMainWidgetForm;

// The program's only top-level window: the device lists, and the host page that holds the
// joined classroom's main window. It also rescales the whole interface to small screens.
class KyZKDevicesMainWidget : public QWidget
{
    Q_OBJECT
public:
    // devicesPath and initDelayMs go to the device lists (tests give their own).
    explicit KyZKDevicesMainWidget(QWidget *parent = nullptr, const QString &devicesPath = {}, int initDelayMs = 3000);
    ~KyZKDevicesMainWidget() override;

    void setMainWindow(QWidget *window);
    QWidget *mainWindow() const { return m_mainWindow; }
    QWidget *hostPage() const { return m_host; }
    KyZizovEdurDevicesListWidget *devicesPage() const;
    KyZKToolButtonWidget *floatingButton() const { return m_tool; }
    bool hostShown() const;

    // How joining and leaving reach the appliance link (the device browser's controller
    // points them at KyController); unset, the page only switches.
    struct Link
    {
        std::function<void(const QString &ip)> join; // close any mask, then open the link
        std::function<void()> leave;                 // clear the player, close the link
    };
    void setLink(Link link) { m_link = std::move(link); }

Q_SIGNALS:
    // The user left the classroom; emitted before the link is closed.
    void sigReturnToDevices();

public Q_SLOTS:
    void onJoinDevice(QString sn, QString ip);
    void onUpdateScale();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onReturn();
    // Tells the hosted pages how much of their right edge the floating group covers.
    void reserveForTool();

    std::unique_ptr<KyZKDevicesMainWidgetForm> ui;
    QWidget *m_host = nullptr;
    QWidget *m_mainWindow = nullptr;
    KyZKToolButtonWidget *m_tool = nullptr;
    Link m_link;
};
