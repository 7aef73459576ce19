#pragma once

#include <QDialog>
#include <QString>

// Sets a dialog that shows as a window of its own at the centre of `over`, or of the primary
// screen when `over` is null or hidden. Qt's own placement takes a window frame of 10 x 40 px
// for granted, which this program's frameless windows lack, and so stood each dialog that far
// left of and above the centre.
void centreOn(QWidget *dialog, const QWidget *over);

// The module's frameless dialog base: its style sheet's background shows, it reports the mouse
// as signals, and Escape never closes it.
class KyBaseStyleWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QSize widgetFixedSize READ size WRITE setFixedSize)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor)
public:
    explicit KyBaseStyleWidget(QWidget *parent = nullptr);

    virtual float scaleFactor() const { return m_scaleFactor; }
    virtual void setScaleFactor(float factor) { m_scaleFactor = factor; }
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void enterSignal();
    void leaveSignal();
    void pressSignal();
    void mouseDoubleClickSignal();
    void mouseClickSignal();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    float m_scaleFactor = 1.0f;
    bool m_hovered = false;
};

// A picture from a resource path, drawn by the style sheet; showing it never moves it.
class KyImageLabel : public KyBaseStyleWidget
{
    Q_OBJECT
public:
    KyImageLabel(const QString &imagePath, bool sizeFromPixmap, QWidget *parent = nullptr);
    explicit KyImageLabel(QWidget *parent = nullptr);

    virtual void setImage(const QString &path, bool sizeFromPixmap);
    QString imagePath() const { return m_imagePath; }

protected:
    void showEvent(QShowEvent *) override { }

private:
    void applyImage(bool sizeFromPixmap);
    QString m_imagePath;
};
