#pragma once

#include <QJsonObject>
#include <QWidget>

class KyAIChartView;
class QLabel;
class QStackedWidget;
class QTextEdit;

// A see-through overlay over a page's video: the classroom's behaviour analysis, the live
// subtitles with the speaking speed, and the hot words. Every touch passes through it.
class KyAIChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyAIChartWidget(QWidget *parent = nullptr);

    void setAIVisible(int which, bool visible);
    void clear();
    QString countText(int index) const;
    QString subtitles() const;
    QString hotWords() const;
    bool isDataPage() const;
    QString tipText() const;

public Q_SLOTS:
    void onBehaviorData(const QJsonObject &json);
    void onAiAudioData(const QJsonObject &obj);
    void slotAIVisible(bool drop, bool changeAsrState = true);

private:
    void buildForm();

    QWidget *wdAI = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *lbTip = nullptr;
    QList<QLabel *> m_counts; // lb1 .. lb8
    KyAIChartView *wdView = nullptr;
    QWidget *wdSubtitle = nullptr;
    QLabel *speedLabel = nullptr;
    QLabel *avgLabel = nullptr;
    QTextEdit *teSubtitle = nullptr;
    QWidget *wdHotWord = nullptr;
    QTextEdit *teHotword = nullptr;
    bool m_partial = false;
};
