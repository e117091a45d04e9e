/*
 * Defines the shared instantiations: with an empty argument the macro's lines lose their `extern`.
 */
#include "json/JsonInstances.hpp"

ORV_JSON_INSTANCES()
