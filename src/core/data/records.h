#pragma once

#include "core/data/land_records.h"
#include "core/data/player_records.h"
#include "core/data/shop_records.h"
#include "core/data/table_records.h"
