// Measures the built DLL and prints medians and ratios beside their targets.
#include "Measures.h"
#include "fixtures/DllTest.h"

#include <cstdio>
#include <map>

using namespace porvane;
using namespace porvane::bench;

namespace
{
// The median of each figure. The first round warms the caches and does not count.
class Samples
{
public:
    void Add(const std::string& figure, double value) { FValues[figure].push_back(value); }

    double Median(const std::string& figure) const
    {
        std::vector<double> values{FValues.at(figure).begin() + 1, FValues.at(figure).end()};
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> FValues;
};

void WriteUsers(const sample::Installation& installation, int count)
{
    std::vector<sample::UserRow> users{{"ADMIN", "a", installation.MainDir()}};
    for (int number = 1; number < count; ++number)
        users.push_back({"U" + std::to_string(100'000 + number), "secret", installation.MainDir()});
    installation.WriteUsers(users);
}

// The sizes take turns, so that a change in the machine's load falls on all of them alike.
Samples Measure()
{
    constexpr int rounds = 22;
    const test::TempFolder folder;
    const sample::Installation installation{folder.Path()};
    const sample::Library library{test::DllPath()};
    Samples samples;
    for (int round = 0; round < rounds; ++round)
        for (const int count : {10, 1'000, 10'000})
        {
            const std::string users = std::to_string(count);
            WriteUsers(installation, count);
            const Opening opening = OpenLogin(library, "U" + std::to_string(100'000 + count - 1));
            samples.Add("open " + users, opening.Time);
            samples.Add("memory " + users, opening.Megabytes);
            samples.Add("bare", OpenBareWindow(opening.Controls));

            const auto before = installation.ReadUsers();
            const std::string file = folder / (users + ".txt");
            const Administration administration = Administer(library, file);
            if (installation.ReadUsers() == before || !DeleteFileA(file.c_str()))
                throw std::runtime_error{"The scripted Save or export did not happen"};
            samples.Add("save " + users, administration.Save);
            samples.Add("export " + users, administration.TextExport);
        }
    return samples;
}

void Report(const char* what, double value, const char* unit, double target)
{
    std::printf("%-41s %8.2f %-5s (at most %g: %s)\n", what, value, unit, target, value <= target ? "met" : "MISSED");
}

void Print(const Samples& samples)
{
    std::puts("Medians in ms            10 users    1,000   10,000");
    for (const std::string figure : {"open", "save", "export"})
        std::printf("%-24s %8.2f %8.2f %8.2f\n", figure.c_str(), samples.Median(figure + " 10"),
                    samples.Median(figure + " 1000"), samples.Median(figure + " 10000"));
    std::printf("%-24s %8.2f\n\n", "bare window", samples.Median("bare"));

    const auto ratio = [&](const char* a, const char* b) { return samples.Median(a) / samples.Median(b); };
    Report("ShowLogin with 10 users, to a bare window", ratio("open 10", "bare"), "times", 1.5);
    Report("ShowLogin with 10,000 users, to 10", ratio("open 10000", "open 10"), "times", 1.5);
    Report("More memory for 10,000 users than for 10", samples.Median("memory 10000") - samples.Median("memory 10"),
           "MB", 15);
    Report("Save with 10,000 users, to 1,000", ratio("save 10000", "save 1000"), "times", 12);
    Report("Text export of 10,000 users, to 1,000", ratio("export 10000", "export 1000"), "times", 12);
    Report("Size of Porvane.dll", test::ReadBytes(test::DllPath()).size() / 1024.0, "KiB", 1024);
}
}

int main()
{
    try
    {
        Print(Measure());
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
