/*
 * Shows the 13-row match list as a widget that keeps its geometry, texts, display options and
 * screen scale, and hands painting to GameListPainter. Each data setter copies the current
 * GameListText, applies the new record to the copy, and compares it row by row with the old one.
 * Only the boxes that changed are invalidated, and then the copy replaces the stored text. Layout
 * setters go through relayout, which resizes the widget and repaints it whole. The tooltip follows
 * the player and graph options and whether player figures are present.
 */
#include "ui/views/GameListView.h"

#include <QPaintEvent>
#include <QPainter>

#include "window/ValueTexts.h"

namespace brenvik::ui {

// The default geometry (draw size 2, date column shown) sizes the widget before any setter runs.
GameListView::GameListView(QWidget* parent) : QWidget(parent), scale_(ViewScale::Screen()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
}

// The screen scale is read again on each call, so a DPI change resizes the widget even when the
// geometry is the same; when size, date column and scale all match, nothing is done.
void GameListView::relayout(const GameListGeometry& next) {
    const ViewScale scale = ViewScale::Screen();
    if (next.DrawSize() == geometry_.DrawSize() && next.DateVisible() == geometry_.DateVisible() &&
        scale.x == scale_.x && scale.y == scale_.y)
        return;
    geometry_ = next;
    scale_ = scale;
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    update();
}

void GameListView::setDrawSize(int drawSize) {
    relayout(GameListGeometry(drawSize, geometry_.DateVisible()));
}

void GameListView::setDateVisible(bool visible) {
    relayout(GameListGeometry(geometry_.DrawSize(), visible));
}

void GameListView::updateView(const Rect& r) {
    // Scaled edges can round either way, so the widget rectangle is grown by one pixel on each
    // side to keep a stale edge from being left behind.
    update(scale_.toWidget(toQRect(r)).adjusted(-1, -1, 1, 1));
}

void GameListView::updateBars() {
    for (int row = 1; row <= 13; ++row) updateView(geometry_.BarBox(row));
}

void GameListView::setSchedule(const ScheduleRecord& record) {
    // Working on a copy keeps the old texts for comparison; if only column 3 of row 5 changed,
    // only that one label box is invalidated.
    GameListText next = text_;
    next.SetData(record);
    for (int row = 1; row <= 13; ++row)
        for (int column = 1; column <= 4; ++column)
            if (next.List(column, row) != text_.List(column, row))
                updateView(geometry_.Label(column, row).rect);
    text_ = std::move(next);
}

void GameListView::setVote(const VoteRecord& record) {
    GameListText next = text_;
    next.SetVote(record);
    // While the graph is hidden no bar is repainted, but the votes are still stored, so showing
    // the graph later paints them through updateBars.
    if (options_.graphVisible)
        for (int row = 1; row <= 13; ++row)
            if (next.Vote(row) != text_.Vote(row)) updateView(geometry_.BarBox(row));
    text_ = std::move(next);
}

void GameListView::setGraphVisible(bool visible) {
    if (visible == options_.graphVisible) return;
    options_.graphVisible = visible;
    // The bars appear or vanish, and the tooltip wording depends on the graph, so both are
    // refreshed.
    updateBars();
    refreshToolTip();
}

void GameListView::setGraphTextVisible(bool visible) {
    if (visible == options_.graphTextVisible) return;
    options_.graphTextVisible = visible;
    // Bar texts are drawn only on visible bars, so a hidden graph needs no repaint.
    if (options_.graphVisible) updateBars();
}

void GameListView::setPlayer(const std::optional<PlayerFigures>& figures) {
    GameListText next = text_;
    next.SetPlayer(figures);
    // Changed when the player's figures appear or disappear, or when any row differs; the lambda
    // stops at the first row that differs.
    const bool changed = next.HasPlayer() != text_.HasPlayer() || [&] {
        for (int row = 1; row <= 13; ++row)
            if (next.Player(row) != text_.Player(row)) return true;
        return false;
    }();
    text_ = std::move(next);
    if (changed && options_.playerVisible) updateBars();
    // Refreshed whether or not the bars changed, because the tooltip depends on HasPlayer.
    refreshToolTip();
}

void GameListView::setPlayerVisible(bool visible) {
    if (visible == options_.playerVisible) return;
    options_.playerVisible = visible;
    updateBars();
    refreshToolTip();
}

// No tooltip while player figures are off; the public-view note when there are none; otherwise a
// label for the bars, whose wording depends on whether the graph is shown.
void GameListView::refreshToolTip() {
    if (!options_.playerVisible) {
        setToolTip(QString());
    } else if (!text_.HasPlayer()) {
        setToolTip(QString::fromUtf8(ValueTexts::PublicViewNote));
    } else {
        setToolTip(options_.graphVisible ? QStringLiteral("左: 投票率　右: 予想確率")
                                         : QStringLiteral("予想確率"));
    }
}

void GameListView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    scale_.apply(p);
    // The exposed rectangle is turned into view pixels so the painter can skip what lies outside
    // it.
    GameListPainter::Paint(p, geometry_, text_, options_, scale_.toView(event->rect()));
}

}  // namespace brenvik::ui
