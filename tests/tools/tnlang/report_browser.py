#!/usr/bin/python3
"""report_browser.py TNLANG WORK_DIR FIXTURES MESSAGE_SOURCE [--screenshot PNG]

Opens the pages of `tnlang report` in headless chromium and checks what a
reviewer sees: the counts against msgfmt --statistics, a row for each label,
the filters kept in the address, a planted <script> shown as text and never
run, a console without errors and no request leaving the file.  Exits 77
(skipped) where chromium, its driver or python3-selenium is missing.  With
--screenshot it also writes the top of the Korean page to PNG.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

LABELS = 1515


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(77)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select
except ImportError:
    skip("python3-selenium is not installed")

for tool, package in (("chromium", "chromium"), ("chromedriver", "chromium-driver"), ("msgfmt", "gettext")):
    if shutil.which(tool) is None:
        skip(f"{tool} is not installed (Debian package {package})")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}")


def report(tnlang, source, page, expect_status=0):
    """The page of source; a file in the page's folder is named by its name alone, as a
    translator in that folder would name it."""
    folder = os.path.dirname(page)
    if os.path.dirname(os.path.abspath(source)) == os.path.abspath(folder):
        source = os.path.basename(source)
    run = subprocess.run([os.path.abspath(tnlang), "report", source, "-o", os.path.basename(page)],
                         capture_output=True, text=True, cwd=folder,
                         env=dict(os.environ, SOURCE_DATE_EPOCH="1767225600"))
    check(run.returncode == expect_status,
          f"tnlang report {source} exits {run.returncode}, not {expect_status}: {run.stderr}")
    return page


# ---- the pages' sources ---------------------------------------------------

def entries_of(po_text):
    return po_text.split("\n\n")


def with_translation(entry, text, fuzzy_from=None):
    """entry with msgstr text; fuzzy, with the former source, when fuzzy_from is given."""
    quoted = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    entry = re.sub(r'msgstr ""$', lambda _: f'msgstr "{quoted}"', entry)
    if fuzzy_from is not None:
        flags = re.search(r"^#, (.*)$", entry, re.M)
        if flags:
            entry = entry.replace(flags.group(0), f"#, fuzzy, {flags.group(1)}")
        else:
            entry = entry.replace("msgctxt", "#, fuzzy\nmsgctxt", 1)
        entry = entry.replace("msgctxt", f'#| msgid "{fuzzy_from}"\nmsgctxt', 1)
    return entry


# Korean texts of a few labels, as a translator starts: the button words
# and some sentences, two of them fuzzy after a source change.
KOREAN = {
    130: "트랙 %d이(가) 너무 짧습니다.\n4초(300섹터) 이상으로 하십시오.",
    132: "파일을 찾을 수 없습니다.",
    137: "%s을(를) 열 수 없습니다.",
    138: "%s 읽기 오류.",
    738: "모두",
    739: "취소",
    740: "계속",
    741: "아니요",
    743: "확인",
    745: "건너뛰기",
    746: "모두 건너뛰기",
    747: "중지",
    748: "예",
    1120: "리드인을 읽는 중 (섹터 %ld).",
    1439: "기록할 매수(1-%d)를 입력하십시오.",
    1442: "검증 횟수(1-%d)를 입력하십시오.",
}
FUZZY = {739: "キャンセルする", 1442: "ベリファイ回数を入力してください。"}
PLANTED = 2  # a label without directives
PLANTED_TEXT = "<script>window.planted = 1</script> &lt; shown as typed"
LEFT_OUT = (1000, 1001)  # entries a tool dropped


def korean_po(tnlang, work, planted):
    exported = subprocess.run([tnlang, "export", "--format", "po", "--language", "ko"],
                              capture_output=True, text=True, check=True).stdout
    out = []
    for entry in entries_of(exported):
        found = re.search(r'^msgctxt "(\d+)"$', entry, re.M)
        label = int(found.group(1)) if found else None
        if label in LEFT_OUT:
            continue
        if label in KOREAN:
            entry = with_translation(entry, KOREAN[label], FUZZY.get(label))
        elif planted and label == PLANTED:
            entry = with_translation(entry, PLANTED_TEXT)
        out.append(entry)
    path = os.path.join(work, "ko-planted.po" if planted else "ko.po")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n\n".join(out))
    return path


def msgfmt_statistics(po):
    said = subprocess.run(["msgfmt", "--statistics", "-o", os.devnull, po], capture_output=True,
                          text=True, env=dict(os.environ, LC_ALL="C")).stderr
    counts = {"translated": 0, "fuzzy": 0, "untranslated": 0}
    for number, kind in re.findall(r"(\d+) (translated|fuzzy|untranslated)", said):
        counts[kind] = int(number)
    return counts


# ---- the browser ------------------------------------------------------------

def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 "--window-size=1400,1000"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium's sandbox refuses root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def open_page(driver, page, fragment=""):
    url = "file://" + os.path.abspath(page) + fragment
    driver.get("about:blank")
    driver.get_log("browser")
    driver.get_log("performance")
    driver.get(url)
    return url


class Labels(list):
    """Labels that print as a short list."""

    def __repr__(self):
        return repr(list(self)) if len(self) <= 20 else f"{len(self)} labels from {self[0]} to {self[-1]}"


def visible_labels(driver):
    return Labels(driver.execute_script(
        "return Array.from(document.querySelectorAll('#rows tbody tr'))"
        ".filter(r => !r.hidden).map(r => Number(r.id.slice(6)));"))


def rows_where(driver, selector):
    return driver.execute_script(
        f"return Array.from(document.querySelectorAll('#rows tbody tr{selector}'))"
        ".map(r => Number(r.id.slice(6)));")


def check_quiet(driver, url, name):
    """No error on the console, and no request but the page itself."""
    errors = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "ERROR")]
    check(not errors, f"{name}: the console has errors: {errors}")
    resources = driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name);")
    check(resources == [], f"{name}: the page requested {resources}")
    import json
    asked = set()
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            asked.add(message["params"]["request"]["url"].split("#")[0])
    check(asked <= {url.split("#")[0]}, f"{name}: requests left the page: {sorted(asked)}")


def check_rows(driver, name):
    labels = rows_where(driver, "")
    check(labels == list(range(LABELS)), f"{name}: {len(labels)} rows, not one for each of {LABELS} labels")


def count_shown(driver, kind):
    return int(driver.find_element(By.ID, f"count-{kind}").get_attribute("data-count"))


def main():
    args = sys.argv[1:]
    screenshot = None
    if "--screenshot" in args:
        at = args.index("--screenshot")
        screenshot = args[at + 1]
        del args[at:at + 2]
    tnlang, work, fixtures, message_source = (os.path.abspath(a) for a in args)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            run_checks(driver, tnlang, work, fixtures, message_source, screenshot)
        finally:
            driver.quit()
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("ok")


def run_checks(driver, tnlang, work, fixtures, message_source, screenshot):
    # The whole catalogue: a row each, its counts, quiet.
    page = report(tnlang, message_source, os.path.join(work, "ja.html"))
    size = os.path.getsize(page)
    check(size < 2 * 1024 * 1024, f"the whole catalogue's page has {size} bytes, over 2 MB")
    url = open_page(driver, page)
    check_rows(driver, "ja.msg")
    shown = sum(count_shown(driver, kind) for kind in ("present", "missing", "empty"))
    check(shown == LABELS, f"ja.msg: the counts add up to {shown}, not {LABELS}")
    check_quiet(driver, url, "ja.msg")
    opened = driver.execute_script("const t = performance.timing; return t.loadEventEnd - t.navigationStart;")
    print(f"the whole catalogue's page: {size} bytes, opened in {opened} ms")

    # A partial Korean translation: msgfmt's counts, the fuzzy filter.
    po = korean_po(tnlang, work, planted=False)
    page = report(tnlang, po, os.path.join(work, "ko.html"))
    url = open_page(driver, page)
    check_rows(driver, "ko.po")
    expected = msgfmt_statistics(po)
    for kind, count in expected.items():
        check(count_shown(driver, kind) == count,
              f"ko.po: the page shows {count_shown(driver, kind)} {kind}, msgfmt {count}")
    check(count_shown(driver, "no-entry") == len(LEFT_OUT), "ko.po: the labels with no entry are not counted")
    check_quiet(driver, url, "ko.po")
    previous = driver.find_element(By.CSS_SELECTOR, "#label-739 .previous").text
    check(FUZZY[739] in previous, f"ko.po: the fuzzy entry 739 does not show its previous source: {previous!r}")
    if screenshot:
        driver.set_window_size(1400, 1300)
        driver.save_screenshot(screenshot)
    url = open_page(driver, page, "#state=fuzzy")
    check(visible_labels(driver) == sorted(FUZZY), f"#state=fuzzy shows {visible_labels(driver)!r}")
    check(driver.find_element(By.NAME, "state").get_attribute("value") == "fuzzy",
          "#state=fuzzy is not shown in the state filter")
    check_quiet(driver, url, "ko.po#state=fuzzy")
    open_page(driver, page, "#range=112-130")
    check(visible_labels(driver) == list(range(112, 131)), f"#range=112-130 shows {visible_labels(driver)!r}")
    open_page(driver, page, "#q=" + "모두 건너뛰기")
    check(visible_labels(driver) == [746], f"the text filter shows {visible_labels(driver)!r}")
    # A filter chosen on the page goes into the address.
    open_page(driver, page)
    Select(driver.find_element(By.NAME, "state")).select_by_value("fuzzy")
    hash_now = driver.execute_script("return location.hash;")
    check(hash_now == "#state=fuzzy", f"choosing fuzzy leaves the address at {hash_now!r}")
    check(visible_labels(driver) == sorted(FUZZY), f"choosing fuzzy shows {visible_labels(driver)!r}")

    # A planted <script> stays text.
    page = report(tnlang, korean_po(tnlang, work, planted=True), os.path.join(work, "planted.html"))
    url = open_page(driver, page)
    check(driver.execute_script("return window.planted === undefined;"), "the planted script ran")
    cell = driver.find_element(By.CSS_SELECTOR, f"#label-{PLANTED} td.text:nth-of-type(4)").text
    check(cell == PLANTED_TEXT, f"the planted translation shows as {cell!r}")
    check_quiet(driver, url, "planted")

    # A rule filter leaves exactly the rows with that finding.
    page = report(tnlang, os.path.join(fixtures, "style_violations.msg"),
                  os.path.join(work, "style.html"), expect_status=0)
    url = open_page(driver, page)
    with_rule = rows_where(driver, '[data-rules~="quotation"]')
    check(with_rule, "style_violations.msg: no row has a quotation finding")
    open_page(driver, page, "#rule=quotation")
    check(visible_labels(driver) == with_rule, f"#rule=quotation shows {visible_labels(driver)!r}, not {with_rule}")
    finding_rows = driver.execute_script(
        "return Array.from(document.querySelectorAll('#rows tbody tr'))"
        ".filter(r => Array.from(r.querySelectorAll('ul.findings b')).some(b => b.textContent === 'quotation'))"
        ".map(r => Number(r.id.slice(6)));")
    check(finding_rows == with_rule, "the rows marked with a rule are not those whose findings name it")
    check_quiet(driver, url, "style_violations.msg")


if __name__ == "__main__":
    main()
