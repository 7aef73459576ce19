#include "KyBench.h"

namespace KyBench {

static std::vector<BenchScenario> &registry()
{
    static std::vector<BenchScenario> scenarios;
    return scenarios;
}

int add(BenchScenario scenario)
{
    registry().push_back(std::move(scenario));
    return static_cast<int>(registry().size());
}

const std::vector<BenchScenario> &all()
{
    return registry();
}

QString ms(double milliseconds)
{
    return QStringLiteral("%1 ms").arg(milliseconds, 0, 'f', milliseconds < 10 ? 2 : 0);
}

} // namespace KyBench
