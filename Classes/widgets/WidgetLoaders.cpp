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
#include "engine/layout/LoaderRegistry.h"

void registerWidgetLoaders() {
    auto& loaders = engine::LoaderRegistry::shared();
    loaders.add<Bar>("Bar").property("direction", &Bar::setDirection);
    loaders.add<BreakLine>("BreakLine");
    loaders.add<CoolDownTimer>("CoolDownTimer");
    loaders.add<Dialog>("Dialog");
    loaders.add<Effect>("Effect");
    loaders.add<HitEffect>("HitEffect");
    loaders.add<ScrollMenu>("ScrollMenu", [] { return engine::create<ScrollMenu>(); });
    loaders.add<Spinner>("Spinner");
    loaders.add<StatusBar>("StatusBar");
}
