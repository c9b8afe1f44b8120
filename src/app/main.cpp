/*
 * Hands the command line to runTorvane and returns its exit code.
 */
#include "app/startup.h"

int main(int argc, char *argv[])
{
    return runTorvane(argc, argv);
}
