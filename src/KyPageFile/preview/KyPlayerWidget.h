#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class KyElementSlider;
class KyFullScreenPlayer;
class QLabel;
class QPushButton;
class volumeWidget;

struct KyPlayerWidgetForm
{
    QWidget *widget = nullptr;
    QLabel *titleLbl = nullptr;
    QWidget *videoWidget = nullptr;
    QWidget *musicWgt = nullptr;
    QLabel *musicLab = nullptr;
    QWidget *widget_3 = nullptr;
    QWidget *ctrlWidget = nullptr;
    QPushButton *playBtn = nullptr;
    KyElementSlider *horizontalSlider = nullptr;
    QLabel *currSecLbl = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *totalSecLbl = nullptr;
    QPushButton *volumeBtn = nullptr;
    QPushButton *maxBtn = nullptr;

    void setupUi(QWidget *pane);
};

// The preview pane beside the file grid: plays one appliance recording through the
// program's player, in the player's file tile laid over the pane's video area.
class KyPlayerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPlayerWidget(QWidget *parent = nullptr);
    ~KyPlayerWidget() override;

    // The address of a file on the appliance's video port; the path is percent-encoded.
    static QString fileUrl(const QString &path);

    void setDefaultVideo(const QString &path);
    void setTitle(const QString &path, bool isPlay, bool isVideo);
    void resetPlayer();
    void playVideo(bool play);

    QString url() const { return m_url; }
    QString path() const { return m_path; }
    KyFullScreenPlayer *fullScreenPlayer() const;
    const KyPlayerWidgetForm *form() const { return ui.get(); }

public Q_SLOTS:
    void on_playBtn_clicked(bool checked = false);
    void on_volumeBtn_clicked();
    void on_maxBtn_clicked();
    void slotSReleaseValueChange(int v);
    void slotStateFileChanged(int newState, QString fileName);
    void slotDurationFileChanged(qlonglong duration, QString fileName);
    void slotPositionFileChanged(qlonglong position, QString fileName);

Q_SIGNALS:
    void sigPlayState(QString path, bool isPlay);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Reports of the player name the file in their own spelling; compare one form.
    bool isOurs(const QString &fileName) const;
    void load(const QString &path);
    void refreshVolume();
    void publishVideoArea();

    std::unique_ptr<KyPlayerWidgetForm> ui;
    std::unique_ptr<volumeWidget> m_volumePopup;
    QString m_url;
    QString m_path; // the plain path of the loaded file
    QPointer<KyFullScreenPlayer> m_fullScreen;
};
