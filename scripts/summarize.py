#!/usr/bin/env python3
"""Counts the tests of one ./test run: scripts/summarize.py BUILD-DIR... [--failed-stage NAME]...

A test program that wrote GoogleTest results counts with each of its test cases; any other
test (a fuzzer, a script) counts once. A program that CTest saw fail but whose results show
no failing case (it crashed, timed out or wrote nothing) counts as one more failure. A test
that skipped itself (its exit status is the SKIP_RETURN_CODE CTest was given) or is disabled
counts as neither and is listed with the reason it printed; a test CTest did not run at all
(a fixture or a test it depends on failed) is a failure. Prints the skipped and failing names
and the closing line "N passed, N failed".
"""
import os
import sys
import xml.etree.ElementTree as ET

INFRASTRUCTURE = {'wine_session_start', 'wine_session_stop'}


def gtest_counts(path):
    passed, failed = [], []
    root = ET.parse(path).getroot()
    for case in root.iter('testcase'):
        if case.get('result') == 'skipped' or case.get('status') == 'notrun':
            continue
        name = f"{case.get('classname')}.{case.get('name')}"
        (failed if case.find('failure') is not None else passed).append(name)
    return passed, failed


def skip_reason(case):
    """Why a test counts as skipped, or None when it does not: a test that CTest did not run
    because something it needs failed has not skipped, it has failed."""
    if case.get('status') == 'disabled':
        return 'disabled'
    skipped = case.find('skipped')
    if case.get('status') != 'notrun' or skipped is None:
        return None
    if not skipped.get('message', '').startswith('SKIP_RETURN_CODE='):
        return None
    output = (case.findtext('system-out') or '').strip().splitlines()
    return output[-1] if output else 'no reason printed'


def summarize(build_dir):
    passed, failed, skipped = 0, [], []
    junit = os.path.join(build_dir, 'ctest-results.xml')
    if not os.path.exists(junit):
        return 0, [], []
    for case in ET.parse(junit).getroot().iter('testcase'):
        name = case.get('name')
        reason = skip_reason(case)
        if reason is not None:
            skipped.append(f'{os.path.basename(build_dir)}: {name}: {reason}')
            continue
        ctest_failed = case.get('status') not in ('run', 'passed') or case.find('failure') is not None
        if name in INFRASTRUCTURE:
            if ctest_failed:
                failed.append(f'{os.path.basename(build_dir)}: {name}')
            continue
        results = os.path.join(build_dir, 'test-results', name + '.xml')
        if os.path.exists(results):
            ok, bad = gtest_counts(results)
            passed += len(ok)
            failed += [f'{os.path.basename(build_dir)}: {name}: {b}' for b in bad]
            if ctest_failed and not bad:
                failed.append(f'{os.path.basename(build_dir)}: {name} (ended abnormally)')
        elif ctest_failed:
            failed.append(f'{os.path.basename(build_dir)}: {name}')
        else:
            passed += 1
    return passed, failed, skipped


def main(argv):
    dirs, stages = [], []
    it = iter(argv)
    for arg in it:
        if arg == '--failed-stage':
            stages.append(next(it))
        else:
            dirs.append(arg)
    total_passed, total_failed, total_skipped = 0, list(stages), []
    for d in dirs:
        p, f, s = summarize(d)
        total_passed += p
        total_failed += f
        total_skipped += s
    for name in total_skipped:
        print(f'SKIPPED: {name}')
    for name in total_failed:
        print(f'FAILED: {name}')
    print(f'{total_passed} passed, {len(total_failed)} failed')
    return 1 if total_failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
