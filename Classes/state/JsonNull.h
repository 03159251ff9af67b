#pragma once

#include "engine/core/Object.h"

/// Stands for a JSON null in the data tree.
class JsonNull : public engine::Object {};
