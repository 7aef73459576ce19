#include "startup/KyStartup.h"

int main(int argc, char *argv[])
{
    return KyStartup::run(argc, argv);
}
