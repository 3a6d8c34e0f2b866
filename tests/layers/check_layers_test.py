#!/usr/bin/env python3
"""The layer check on small trees that carry this repository's layer table:
each planted upward include fails the check and is reported at its line;
includes down the layers, into system headers and from programs pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(REPO, "scripts", "check-layers.py")


def layer_files():
    """The build files that declare the layers, copied so that the real table is checked."""
    found = []
    for folder, dirs, files in os.walk(REPO):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
        if "CMakeLists.txt" in files:
            path = os.path.join(folder, "CMakeLists.txt")
            with open(path, encoding="utf-8") as f:
                if "orva_add_layer(" in f.read():
                    found.append(os.path.relpath(path, REPO))
    return found


# One header per folder the cases include.
HEADERS = ["platform/system/Object.h", "platform/drawing/Color.h", "platform/componentmodel/Component.h",
           "platform/native/HandleTable.h", "platform/forms/Control.h", "platform/forms/Detail/Utf8.h",
           "platform/backends/headless/HeadlessBackend.h", "platform/design/DesignerHost.h",
           "foundation/Suite/SuitePalette.h", "controls/buttons/Orva2Button.h", "components/Orva2ControlFocusHandler.h",
           "design/ButtonDesigner.h", "tests/support/FormsFixture.h"]


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layers-")
        for rel in layer_files():
            os.makedirs(os.path.join(self.root, os.path.dirname(rel)), exist_ok=True)
            shutil.copy(os.path.join(REPO, rel), os.path.join(self.root, rel))
        for rel in HEADERS:
            self.write(rel, "#pragma once\n")

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def run_check(self):
        r = subprocess.run([sys.executable, SCRIPT, "--root", self.root], capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_an_upward_include_fails_at_its_line(self):
        cases = [
            # (planted file, included path, upper layer)
            ("platform/native/WindowTarget.h", "platform/forms/Control.h", "orva_forms"),
            ("platform/drawing/Graphics.cpp", "platform/forms/Control.h", "orva_forms"),
            ("platform/system/Any.cpp", "platform/drawing/Color.h", "orva_drawing"),
            ("platform/componentmodel/TypeRegistry.h", "platform/native/HandleTable.h", "orva_native"),
            ("platform/forms/WindowBackends.cpp", "platform/backends/headless/HeadlessBackend.h", "orva_backends"),
            ("platform/forms/Detail/Helper.h", "platform/design/DesignerHost.h", "orva_design_platform"),
            ("platform/forms/Control.cpp", "foundation/Suite/SuitePalette.h", "orva_foundation"),
            ("platform/backends/x11/X11Window.cpp", "controls/buttons/Orva2Button.h", "orva_controls"),
            ("platform/design/DesignerHost.cpp", "controls/buttons/Orva2Button.h", "orva_controls"),
            ("foundation/Helpers/GraphicsHelper.cpp", "components/Orva2ControlFocusHandler.h", "orva_controls"),
            ("foundation/Suite/Resources.cpp", "platform/design/DesignerHost.h", "orva_design_platform"),
            ("controls/buttons/Surface.h", "design/ButtonDesigner.h", "orva_designers"),
            ("controls/input/Orva2TextBox.cpp", "platform/backends/headless/HeadlessBackend.h", "orva_backends"),
            ("design/ActionTable.h", "platform/backends/headless/HeadlessBackend.h", "orva_backends"),
        ]
        for planted, included, upper in cases:
            with self.subTest(planted=planted, included=included):
                self.write(planted, "#pragma once\n\n#include <vector>\n#include \"%s\"\n" % included)
                rc, out = self.run_check()
                self.assertEqual(rc, 1, out)
                self.assertIn("%s:4:" % planted, out)
                self.assertIn(included, out)
                self.assertIn(upper, out)
                os.remove(os.path.join(self.root, planted))
        self.assertEqual(self.run_check(), (0, ""))

    def test_relative_and_angle_includes_are_resolved_too(self):
        self.write("platform/native/User32.cpp", '#include "../forms/Control.h"\n')
        self.write("platform/drawing/Pen.cpp", "#include <platform/forms/Control.h>\n")
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("platform/native/User32.cpp:1:", out)
        self.assertIn("platform/drawing/Pen.cpp:1:", out)

    def test_the_library_includes_no_header_of_the_programs(self):
        self.write("controls/buttons/Orva2Button.cpp", '#include "tests/support/FormsFixture.h"\n')
        rc, out = self.run_check()
        self.assertEqual(rc, 1)
        self.assertIn("belongs to no layer", out)

    def test_includes_down_the_layers_and_from_programs_pass(self):
        self.write("platform/native/HandleTable.cpp", '#include "platform/native/HandleTable.h"\n'
                   '#include "platform/system/Object.h"\n#include <mutex>\n#include "generated/Missing.h"\n')
        self.write("platform/forms/Control.cpp", '#include "platform/native/HandleTable.h"\n'
                   '#include "Detail/Utf8.h"\n#include "platform/drawing/Color.h"\n')
        self.write("platform/backends/headless/HeadlessBackend.cpp", '#include "platform/forms/Control.h"\n')
        self.write("controls/buttons/Orva2Button.cpp", '#include "platform/design/DesignerHost.h"\n'
                   '#include "foundation/Suite/SuitePalette.h"\n#include "components/Orva2ControlFocusHandler.h"\n')
        self.write("design/ButtonDesigner.cpp", '#include "controls/buttons/Orva2Button.h"\n')
        self.write("tests/forms/form_test.cpp", '#include "platform/backends/headless/HeadlessBackend.h"\n'
                   '#include "design/ButtonDesigner.h"\n')
        self.write("examples/gallery/main.cpp", '#include "design/ButtonDesigner.h"\n')
        # A commented-out include is no include.
        self.write("platform/system/Type.cpp", '// #include "platform/forms/Control.h"\n')
        self.assertEqual(self.run_check(), (0, ""))


if __name__ == "__main__":
    unittest.main()
