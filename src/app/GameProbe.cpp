#include "app/GameProbe.h"

namespace app {

bool GameProbe::Offers(PlayFeature feature) const { return feature == PlayFeature::Analytics && _analytics.Offered(); }

}  // namespace app
