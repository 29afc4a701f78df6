// The files of a small character that loads, for a test to change and write out.
#pragma once

#include <map>
#include <string>

#include "lib/base/format.h"
#include "tests/support/gfx_files.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

// Its juggle points tell which file a state came from.
inline std::string StateText(int number, int juggle = 0) {
    return Format("[Statedef %i]\njuggle = %i\n[State x]\ntype = Null\ntrigger1 = 1\n", number,
                  juggle);
}

struct TestCharacter {
    explicit TestCharacter(std::string_view called) : name(called) {
        files[name + ".def"] = "[Info]\nname = \"" + name + R"("
            [Files]
            cmd = a.cmd
            cns = a.cns
            st = a.cns
            sprite = a.sff
            anim = a.air
        )";
        files["a.cmd"] = "[Command]\nname = \"x\"\ncommand = x\n" + StateText(-1);
        files["a.cns"] = R"(
            [Data]
            life = 1000
            attack = 100
            defence = 100
            fall.defence_up = 50
            liedown.time = 60
            airjuggle = 15
            [Size]
            ground.back = 15
            ground.front = 16
            air.back = 12
            air.front = 13
            [Velocity]
            [Movement]
            yaccel = .5
            stand.friction = .85
            crouch.friction = .82
        )" + StateText(0);
        files["a.sff"] = SpriteArchiveFile({{{0, 0}}, {{9000, 0}}});
        files["a.air"] = "[Begin Action 0]\nClsn2: 1\nClsn2[0] = -10,-80,10,0\n0,0, 0,0, -1\n";
    }

    // The line goes first in its group, so it holds over an earlier one with that key.
    TestCharacter& Set(const std::string& file, const std::string& group, const std::string& line) {
        std::string& text = files.at(file);
        text.insert(text.find(group) + group.size(), "\n" + line);
        return *this;
    }
    TestCharacter& SetFile(const std::string& line) { return Set(name + ".def", "[Files]", line); }

    // Each returns what the character list takes as the folder.
    std::string Write() const {
        const std::string folder = "chars/" + name + "/";
        for (const auto& [file, contents] : files) WriteFile(folder + file, contents);
        return folder;
    }
    std::string WritePacked() const {
        const std::string folder = Write();
        const std::string archive = "chars/" + name + ".zip";
        std::filesystem::remove(archive);
        if (std::system(Format("zip -qj0 %s %s*", archive, folder).c_str()) != 0) std::abort();
        std::filesystem::remove_all(folder);
        return archive;
    }

    std::string name;
    std::map<std::string, std::string> files;
};
