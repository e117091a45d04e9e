// The engine data benchmarks, with the settings save beside its bare SQLite
// transaction.
#include "bench/support/BaselineReport.hpp"

int main(int argc, char** argv) {
  return benchsupport::RunWithBaselines(argc, argv,
                                        {{"BM_SettingsSave100Changed", "BM_BareSqliteSave100Upserts", ""}});
}
