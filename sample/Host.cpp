// A small host: sets up a sample installation of its own and calls the library as the control program would.
//
//     sample_host          signs a user on, then lets that user choose a directory
//     sample_host login    the login dialog only
//     sample_host path     the data-directory dialog only
#include "base/Paths.h"
#include "installation/Installation.h"
#include "library/Library.h"

#include <array>
#include <cstdio>

using namespace porvane;
using namespace porvane::sample;

namespace
{
// Kept short: the administrator cannot save a directory of more than 58 characters.
std::string SampleFolder()
{
    std::array<char, MAX_PATH + 1> temp{};
    GetTempPathA(temp.size(), temp.data());
    return JoinPath(temp.data(), "Porvane");
}

// What the administrator saved in an earlier run is kept.
void AddSampleUsers(const Installation& installation)
{
    if (!installation.ReadUsers().empty())
        return;
    const auto home = [&](const char* name) { return JoinPath(installation.MainDir(), name); };
    installation.WriteUsers({{"Admin", "admin", home("Admin")},
                             {"User", "", home("User")},
                             {"JONES", "secret", home("Jones")},
                             {"SMITH", "lab42", home("Smith")}});
}

LoginResult SignOn(const Library& library)
{
    std::puts("Sample accounts: JONES (password secret), SMITH (lab42), User (none) and Admin (admin).\n"
              "Type the password into the user's Password cell, then press Run.");
    LoginResult login = library.ShowLogin("JONES");
    std::printf("ShowLogin: accepted %d, user \"%s\", directory \"%s\"\n", login.Accepted, login.User.c_str(),
                login.Dir.c_str());
    return login;
}

void ChooseDirectory(const Library& library, const std::string& base)
{
    const std::string start = JoinPath(base, "Data");
    for (const char* run : {"Run1", "Run2"})
        library.MakeChangePath(JoinPath(start, run));
    std::printf("Choose a directory below %s, or type a new one.\n", base.c_str());
    const PathResult choice = library.ShowPathWahl(base, start);
    std::printf("ShowPathWahl: accepted %d, directory \"%s\"\n", choice.Accepted, choice.Path.c_str());
}

void RunSample(const std::string& dialog)
{
    const Library library{HostFolder() + "Porvane.dll"};
    const Installation installation{SampleFolder()};
    AddSampleUsers(installation);
    // With a classic colour scheme the dialogs show their own caption bars.
    installation.Registry().SetString(HKEY_CURRENT_USER, "Control Panel\\Appearance", "Current", "Windows Standard");
    installation.Registry().SetString(HKEY_CURRENT_USER, "Control Panel\\Colors", "GradientActiveTitle", "166 202 240");
    std::printf("Sample installation in %s\n", SampleFolder().c_str());

    if (dialog == "path")
        ChooseDirectory(library, installation.MainDir());
    else if (const LoginResult login = SignOn(library); login.Accepted && dialog != "login")
        ChooseDirectory(library, login.Dir);
}
}

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try
    {
        RunSample(argc > 1 ? argv[1] : "");
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
