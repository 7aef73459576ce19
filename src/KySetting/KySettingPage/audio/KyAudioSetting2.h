#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QComboBox;
class QTimer;
struct KyAudioSetting2Form;

// The audio tab: which inputs and outputs of the main board and of the wireless module carry
// the sound, noise reduction, the two volumes, the input and output tests and the pairing of
// the wireless microphone. The layout follows the appliance's device type and audio module.
class KyAudioSetting2 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int waveTickMs = 10;
    // Samples a tick moves through a block: real time at 16 kHz mono.
    static constexpr int samplesPerTick = 160;
    static constexpr int suggestedLower = 7930;
    static constexpr int suggestedUpper = 11200;

    explicit KyAudioSetting2(QWidget *parent = nullptr);
    ~KyAudioSetting2() override;

    void initData();
    void stopDetect();

    // The bar's level of one sample: 20·log10(2·s), nothing below 30.
    static int levelOf(qint16 sample);

    // Stateless helpers over the form's boxes.
    static void checkButtonsByName(const QList<QAbstractButton *> &buttons, const QJsonObject &object);
    static void checkButtonsByType(const QList<QAbstractButton *> &buttons, const QJsonObject &object);
    static QStringList checkedNames(const QWidget *page);
    static QJsonObject buttonStates(const QList<QAbstractButton *> &buttons);
    static void fillTestOutputs(const QWidget *page, QComboBox *combo);

    bool isDetecting() const { return m_detecting; }
    bool waveTimerActive() const;
    const QList<qint16> &levelHistory() const { return m_history; }

private Q_SLOTS:
    void on_saveBtn_clicked();
    void on_pbTestIn_clicked(bool checked);
    void on_pbTestOut_clicked(bool checked);
    void on_pbWirelessPair_clicked();
    void onUpdateWave();
    void slotSoundInPCM(QByteArray data);
    void onPairStateChanged(const QString &state);

private:
    void initWidgets();
    void initConnections();
    void updateDeviceLayout();
    void startInputTest();
    void stopInputTest();
    void stopOutputTest();
    void pushSample(qint16 sample);
    QList<QAbstractButton *> moduleInputBoxes() const;
    QList<QAbstractButton *> moduleOutputBoxes() const;

    std::unique_ptr<KyAudioSetting2Form> ui;
    QList<qint16> m_history;
    QTimer *m_waveTimer = nullptr;
    int m_readPos = 0;
    QByteArray m_pcm;
    bool m_detecting = false;
    // Until the first device layout the port areas are hidden and Save leaves routing alone.
    bool m_layoutKnown = false;
    // The port the running output test plays on; a rebuilt list must not change what is stopped.
    QString m_testPort;
};
