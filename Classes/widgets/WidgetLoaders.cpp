/*
 * Ties class names used in layouts to the code that creates those widgets.
 */
#include "Classes/widgets/WidgetLoaders.h"

#include "Classes/widgets/Bar.h"
#include "Classes/widgets/BreakLine.h"
#include "Classes/widgets/CoolDownTimer.h"
#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/Effect.h"
#include "Classes/widgets/HitEffect.h"
#include "Classes/widgets/ScrollMenu.h"
#include "Classes/widgets/Spinner.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/layout/LayoutLoader.h"

using BarLayoutLoader = engine::LayoutLoader<Bar>;
using BreakLineLayoutLoader = engine::LayoutLoader<BreakLine>;
using CoolDownTimerLayoutLoader = engine::LayoutLoader<CoolDownTimer>;
using DialogLayoutLoader = engine::LayoutLoader<Dialog>;
using EffectLayoutLoader = engine::LayoutLoader<Effect>;
using HitEffectLayoutLoader = engine::LayoutLoader<HitEffect>;
using SpinnerLayoutLoader = engine::LayoutLoader<Spinner>;
using StatusBarLayoutLoader = engine::LayoutLoader<StatusBar>;

// Must run before a layout that uses one of these names is read. A new widget needs its line here,
// with the name spelled exactly as the layouts spell it.
void registerWidgetLoaders() {
    // Also passes the layout's "direction" property to `Bar::setDirection`.
    BarLayoutLoader::registerAs("Bar").property("direction", &Bar::setDirection);
    BreakLineLayoutLoader::registerAs("BreakLine");
    CoolDownTimerLayoutLoader::registerAs("CoolDownTimer");
    DialogLayoutLoader::registerAs("Dialog");
    EffectLayoutLoader::registerAs("Effect");
    HitEffectLayoutLoader::registerAs("HitEffect");
    // Registered with a plain factory that makes an empty menu, where the others go through a
    // `LayoutLoader`.
    engine::LoaderRegistry::shared().add<ScrollMenu>("ScrollMenu", [] { return engine::create<ScrollMenu>(); });
    SpinnerLayoutLoader::registerAs("Spinner");
    StatusBarLayoutLoader::registerAs("StatusBar");
}
