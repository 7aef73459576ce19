/*
 * Creates the renderer a stream tile draws with, chosen by number and handed the parent widget;
 * callers see just the abstract interface and have to check for null.
 */
#include "KyRtspPlay/videodisplay/D3D11Display.h"
#include "KyRtspPlay/videodisplay/D3D9Display.h"
#include "KyRtspPlay/videodisplay/GLWidgetDisplay.h"
#include "KyRtspPlay/videodisplay/OpenGlWidgetDisplay2.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

VideoDisplay *createVideoDisplay(int type, QWidget *parent)
{
    switch (type) {
    case 0:
        return new GLWidgetDisplay(parent);
    case 1:
        return new D3D9Display(parent);
    case 2:
        return new D3D11Display(parent);
    case 3:
        return new OpenGlWidgetDisplay2(parent);
    default:
        return nullptr;
    }
}
