#pragma once

#include <QObject>
#include <memory>

class KyZKDevicesMainWidget;
class KyZKUpdatePrompt;
class QWidget;

// Owns the device browser window and decides how it is shown: full screen, or as a fixed
// frameless window on a screen wider than the design canvas.
class KyZizovEdurController : public QObject
{
    Q_OBJECT
public:
    explicit KyZizovEdurController(QObject *parent = nullptr);
    ~KyZizovEdurController() override;

    void setMainWindow(QWidget *window);
    void showWidget();
    void show() { showWidget(); }
    KyZKDevicesMainWidget *widget() const { return m_widget.get(); }

private:
    std::unique_ptr<KyZKDevicesMainWidget> m_widget;
    KyZKUpdatePrompt *m_prompt = nullptr;
};
