#pragma once

#include <QDialog>
#include <memory>

struct KyCustomValueDialogForm;
class QIntValidator;

// Asks for one whole number inside a range; OK is disabled while the text is outside it.
class KyCustomValueDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyCustomValueDialog(QWidget *parent = nullptr);
    ~KyCustomValueDialog() override;

    void setTitle(const QString &title);
    void setRange(int bottom, int top, int value);
    int value() const;

private:
    void checkRange();

    std::unique_ptr<KyCustomValueDialogForm> ui;
    QIntValidator *m_validator = nullptr;
};
