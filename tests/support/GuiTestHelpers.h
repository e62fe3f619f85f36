#pragma once

#include "controls/CReportListCtrl.h"
#include "support/WidgetTestHelpers.h"

#include <QAbstractItemView>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace vitrino::test {

// The list holds one thumbnail, made for the list's screen: edge × edge logical pixels at this run's
// ratio, and the list itself at that ratio.
inline void ExpectOneThumbnailAtTheScreensRatio(const CReportListCtrl& list, int edge) {
    const qreal ratio = ScaleFactorOfThisRun();
    ASSERT_EQ(list.devicePixelRatio(), ratio);
    ASSERT_EQ(list.Images().size(), 1u);
    EXPECT_EQ(list.Images()[0].devicePixelRatio(), ratio);
    EXPECT_EQ(list.Images()[0].size(), QSize(edge, edge) * ratio);
}

// The item view a list control shows now (its report or its icon view), for clicks and keys.
inline QAbstractItemView* ShownItemView(const QWidget& list) {
    for (QAbstractItemView* view : list.findChildren<QAbstractItemView*>())
        if (view->isVisible() && !qobject_cast<QHeaderView*>(view))
            return view;
    return nullptr;
}

} // namespace vitrino::test
