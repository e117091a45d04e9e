#pragma once

namespace orvane::cloud {

class CloudConfig;

// The data holder's cloud configuration, or its defaults while the holder
// has none, so the backend components always have time-outs and limits.
const CloudConfig& CurrentCloudConfig();

}  // namespace orvane::cloud
