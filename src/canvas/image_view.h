#pragma once
// The image canvas: a graphics view whose scene coordinates are image pixels. It turns the wheel,
// the mouse and drops into zooming, panning, a rubber band and five signals, and knows nothing of
// the document that the main window builds on top of it.

#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QGraphicsPixmapItem;
class QRubberBand;

namespace orvanta {

class ImageView : public QGraphicsView {
    Q_OBJECT

public:
    // The range of scales that zoom() produces, in screen pixels per image pixel.
    static constexpr double MIN_SCALE = 0.02;
    static constexpr double MAX_SCALE = 64.0;

    explicit ImageView(QWidget* parent = nullptr);

    // Clears the whole scene and shows `pixmap` at the scene origin, always at device pixel ratio 1;
    // resets the zoom to 1. Does not fit. Every item others added is freed, except markers held
    // elsewhere (MarkerItem::held_elsewhere), which are only taken off; the same holds when the
    // canvas and its scene are destroyed.
    void set_image(const QPixmap& pixmap);
    // Empties the scene the same way: markers held elsewhere are taken off, every other item is
    // freed. The canvas then shows no image.
    void clear();
    // The same for every item but the image, which stays as it is.
    void clear_items();
    // (0, 0, width, height) of the current image, or nothing before the first image.
    std::optional<QRectF> image_rect() const;
    // Screen pixels per image pixel.
    double current_scale() const;
    // Multiplies the scale by `factor`, clamped to [MIN_SCALE, MAX_SCALE]; keeps the point under the
    // pointer in place when `at_mouse`, else the point at the view's centre.
    void zoom(double factor, bool at_mouse = true);
    // Fits the whole image (without the margin) into the viewport; not clamped to the zoom limits.
    void fit();
    // What the left button does: "pan", "click" or "rect".
    void set_interaction(const QString& mode);
    QString interaction() const { return _interaction; }

signals:
    void mouseMoved(QPointF pos);
    void leftClicked(QPointF pos);
    void rightClicked(QPointF pos);
    void rectSelected(QRectF rect);
    void fileDropped(QString path);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void _restore_cursor();

    QGraphicsPixmapItem* _pixmap_item = nullptr;   // owned by the scene
    QString _interaction = QStringLiteral("pan");
    std::optional<QPoint> _pan_last;                // last pointer position of a middle-button pan
    QRubberBand* _rubber = nullptr;                 // child of the viewport, created on first use
    std::optional<QPoint> _rubber_origin;           // where the rubber band being drawn started
};

}  // namespace orvanta
