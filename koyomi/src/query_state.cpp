#include "query_state.h"

namespace koyomi {

QueryState State {};

} // namespace koyomi
