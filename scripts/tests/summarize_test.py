#!/usr/bin/env python3
"""How ./test's summary counts what CTest and GoogleTest wrote: scripts/tests/summarize_test.py"""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import summarize  # noqa: E402

# One CTest case of each kind ./test meets, as CTest 3.25 writes them.
CTEST_CASES = '''<testsuite>
  <testcase name="wine_session_start" status="run"/>
  <testcase name="plain_check" status="run"/>
  <testcase name="gtest_program" status="run"/>
  <testcase name="crashed_program" status="fail"><failure message="Failed"/></testcase>
  <testcase name="reader_needing_node" status="notrun">
    <skipped message="SKIP_RETURN_CODE=77"/>
    <system-out>skipped: node or warcio.js is missing (scripts/setup installs them)
</system-out>
  </testcase>
  <testcase name="after_a_failed_fixture" status="notrun">
    <skipped message="Fixture dependency failed"/>
  </testcase>
  <testcase name="disabled_test" status="disabled"><skipped message="Disabled"/></testcase>
</testsuite>
'''

GTEST_CASES = {
    'gtest_program': '''<testsuites>
  <testsuite name="Suite">
    <testcase name="Holds" classname="Suite" status="run" result="completed"/>
    <testcase name="Breaks" classname="Suite" status="run" result="completed">
      <failure message="expected 1"/>
    </testcase>
    <testcase name="NeedsAPrinter" classname="Suite" status="run" result="skipped"/>
  </testsuite>
</testsuites>
''',
    # Wrote its results, all passing, then crashed on the way out.
    'crashed_program': '''<testsuites>
  <testsuite name="Suite"><testcase name="Holds" classname="Suite" status="run"/></testsuite>
</testsuites>
''',
}


class SummarizeTest(unittest.TestCase):
    def setUp(self):
        self.build = tempfile.TemporaryDirectory()
        self.addCleanup(self.build.cleanup)
        os.mkdir(os.path.join(self.build.name, 'test-results'))
        with open(os.path.join(self.build.name, 'ctest-results.xml'), 'w') as f:
            f.write(CTEST_CASES)
        for name, text in GTEST_CASES.items():
            with open(os.path.join(self.build.name, 'test-results', name + '.xml'), 'w') as f:
                f.write(text)
        self.prefix = os.path.basename(self.build.name) + ': '

    def test_counts_each_kind_of_case(self):
        passed, failed, skipped = summarize.summarize(self.build.name)
        # plain_check, gtest_program's Holds, crashed_program's Holds
        self.assertEqual(passed, 3)
        self.assertEqual(sorted(failed), sorted(self.prefix + name for name in [
            'gtest_program: Suite.Breaks',
            'crashed_program (ended abnormally)',
            'after_a_failed_fixture',
        ]))
        self.assertEqual(skipped, [
            self.prefix + 'reader_needing_node: skipped: node or warcio.js is missing '
            '(scripts/setup installs them)',
            self.prefix + 'disabled_test: disabled',
        ])

    def test_a_failed_infrastructure_step_is_a_failure(self):
        with open(os.path.join(self.build.name, 'ctest-results.xml'), 'w') as f:
            f.write('<testsuite><testcase name="wine_session_start" status="fail">'
                    '<failure message="Failed"/></testcase></testsuite>')
        self.assertEqual(summarize.summarize(self.build.name),
                         (0, [self.prefix + 'wine_session_start'], []))

    def test_closing_line_and_status(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = summarize.main([self.build.name, '--failed-stage', 'win32 build'])
        lines = out.getvalue().splitlines()
        self.assertEqual(status, 1)
        self.assertTrue(lines[0].startswith('SKIPPED: '))
        self.assertIn('FAILED: win32 build', lines)
        self.assertEqual(lines[-1], '3 passed, 4 failed')

    def test_a_missing_build_counts_nothing(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = summarize.main([os.path.join(self.build.name, 'absent')])
        self.assertEqual((status, out.getvalue()), (0, '0 passed, 0 failed\n'))


if __name__ == '__main__':
    unittest.main()
