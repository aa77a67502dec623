#!/usr/bin/env python3
"""Checks the compiled help file Nuklidor.chm.

    check_help_file.py PATH/TO/Nuklidor.chm

Opens the file with the chmlib bindings (Debian package python3-chm) and
checks its pages, contents, index, language and a few key phrases of the
text in Chinese and in English. Exits with 0 when every check passes.
"""

import re
import sys

from chm import chm, chmlib

PAGES = (
    "overview",
    "boxes",
    "buttons",
    "menus",
    "calculation",
    "numbers",
    "converter",
    "printing",
    "errors",
    "nuclides",
    "nuclide_data",
    "chart",
)
EXPECTED_FILES = (
    ["/index.html", "/style.css", "/Nuklidor.hhc", "/Nuklidor.hhk"]
    + [f"/zh/{page}.html" for page in PAGES]
    + [f"/en/{page}.html" for page in PAGES]
)
CODE_PAGE = "gb2312"
TITLE = "Nuklidor核能星盘 帮助 Help"

BOX_LABELS = {
    "zh": [
        "原子名称Name", "质子数量PNum", "每个质子的质量PerP(Kg)", "中子数量NNum",
        "每个中子的质量PerN(Kg)", "粒子的总质量TotalMass(Kg)", "每个电子的质量ElecPerMass(Kg)",
        "电子的数量ElecCount", "质子的总能量ProtonE(J)", "中子的总能量NE(J)", "电子的总能量EE(J)",
        "未质量亏损前的总能量TotalE(J)", "爱因斯坦能量EdE(J)", "质子的总质量PMass(Kg)",
        "中子的总质量NMass(Kg)", "电子的总质量EMass(Kg)", "产生的能量DeltaE(J)", "能量(J)", "能量(eV)",
    ],
    "en": [
        "Atom Name Name", "Proton Count PNum", "Per Proton&nbsp; Mass PerP(Kg)",
        "Neutron Count NNum", "Per Neutron Mass PerN(Kg)", "Total Mass TotalMass(Kg)",
        "Mass Per Electron ElecPerMass(Kg)", "Electron Count ElecCount",
        "Protons Total Energy ProtonE(J)", "Neutron Total Energy NE(J)",
        "electron Total Energy EE(J)", "None Einstein Total Energy TotalE(J)",
        "Einstein Energy EdE(J)", "Protons Total Mass PMass(Kg)", "Neutron Total Mass NMass(Kg)",
        "Electron Total Mass EMass(Kg)", "Gen energy DeltaE(J)", "Energy (J)", "Energy (eV)",
    ],
}
HYDROGEN_FIGURES = [
    "1.6726231E-27", "9.1093897E-31", "1.50327867319983E-10", "8.18711116800682E-14",
    "1.50426769804409E-10", "1.50409738431663E-10", "-1.70313727455127E-14",
]
ERROR_MESSAGES = [
    "is not a valid floating point value.", "Floating point overflow.",
    "There is no default printer currently selected.", "Printer selected is not valid.",
    "Printing in progress.",
]
PHRASES = {
    "zh/overview.html": ["结合能", "DeltaE", "原子参数和计算区Atom Args and Calc Area", "数据打印区Data Print Area"],
    "en/overview.html": ["binding energy", "DeltaE", "原子参数和计算区Atom Args and Calc Area"],
    "zh/boxes.html": BOX_LABELS["zh"] + BOX_LABELS["en"] + ["每个框都可以键入"],
    "en/boxes.html": BOX_LABELS["zh"] + BOX_LABELS["en"] + ["Every box accepts typing"],
    "zh/buttons.html": [
        "计算原子的结合能DeltaE", "计算质子的总质量和总能量", "计算中子的总质量和总能量",
        "计算电子的总质量和总能量", "计算爱因斯坦总能量", "数据例子Datas Sample", "EJ -&gt; EeV",
        "EeV -&gt; EJ", "得到结果区的数据", "自动清除以前的结果AutoClear Old Results", "清空Clear",
        "打印Print Datas",
    ],
    "en/buttons.html": [
        "Compute The Atom binding energy DeltaE", "Compute Protrons Mass And Energy",
        "Compute Neutrons Mass And Energy", "Compute Electrons Mass And Energy",
        "Compute Einstein Total Energy", "Get Result Content", "数据例子Datas Sample",
        "自动清除以前的结果AutoClear Old Results",
    ],
    "zh/menus.html": ["退出本软件Exit", "中文界面Chinese", "英文界面English", "帮助主题Content",
                      "访问本软件网站Web", "关于本软件About", "Nuklidor.chm"],
    "en/menus.html": ["退出本软件Exit", "中文界面Chinese", "英文界面English", "帮助主题Content",
                      "访问本软件网站Web", "关于本软件About", "Nuklidor.chm"],
    "zh/calculation.html": ["结合能", "EdE = ProtonE + NE + EE", "TotalE = TotalMass&middot;c<sup>2</sup>",
                            "DeltaE = EdE &minus; TotalE", "299792458", "1.00794"] + HYDROGEN_FIGURES,
    "en/calculation.html": ["binding energy", "EdE = ProtonE + NE + EE",
                            "TotalE = TotalMass&middot;c<sup>2</sup>", "DeltaE = EdE &minus; TotalE",
                            "299792458", "1.00794", "negative"] + HYDROGEN_FIGURES,
    "zh/numbers.html": ["15 位有效数字", "科学记数法", "1E-5", "0.0001", "小数分隔符", "1E15"],
    "en/numbers.html": ["15 significant digits", "scientific notation", "1E-5", "0.0001",
                        "decimal separator", "1E15"],
    "zh/converter.html": ["1 eV = 1.60217653E-19 J", "6.24150947960772E18", "电子伏特"],
    "en/converter.html": ["1 eV = 1.60217653E-19 J", "6.24150947960772E18", "electronvolt"],
    "zh/printing.html": ["默认打印机", "产生的能量DeltaE(J):-1.70313727455127E-14",
                         "计算的粒子名称Name:氢原子"],
    "en/printing.html": ["default printer", "产生的能量DeltaE(J):-1.70313727455127E-14",
                         "计算的粒子名称Name:氢原子"],
    "zh/errors.html": ERROR_MESSAGES + ["不能打开帮助文件", "Can not Open Help File", "错误信息"],
    "en/errors.html": ERROR_MESSAGES + ["不能打开帮助文件", "Can not Open Help File", "Error messages"],
    "zh/nuclides.html": ["3,558", "铁-56 Fe-56", "Fe-56, fe56, 56Fe", "铁, 铁-56, 铁56", "估计值",
                         "9.28821340907835E-26", "B/A", "55.934935537(287) u", "DeltaE", "492.26 MeV",
                         "Chinese Physics C 45, 030002 (2021)", "Chinese Physics C 45, 030003 (2021)"],
    "en/nuclides.html": ["3,558", "铁-56 Fe-56", "Fe-56, fe56, 56Fe", "iron, iron-56", "estimated",
                         "9.28821340907835E-26", "B/A", "55.934935537(287) u", "DeltaE", "492.26 MeV",
                         "Chinese Physics C 45, 030002 (2021)", "Chinese Physics C 45, 030003 (2021)"],
    "zh/nuclide_data.html": ["F2", "5407.531(71) keV", "510.99895 keV", "rct1.mas20", "平方和",
                             "Chinese Physics C 45, 030001 (2021)"],
    "en/nuclide_data.html": ["F2", "5407.531(71) keV", "510.99895 keV", "rct1.mas20", "quadrature",
                             "Chinese Physics C 45, 030001 (2021)"],
    "zh/chart.html": ["核素图Chart", "F3", "3,558", "viridis", "红绿色盲", "幻数", "8.790 MeV",
                      "Page Up", "导出SVG", "Chin. Phys. C 45, 030002 (2021)", "对数标度",
                      "主要衰变方式", "Okabe", "稳定谷"],
    "en/chart.html": ["核素图Chart", "F3", "3,558", "viridis", "red-green colour blindness",
                      "magic numbers", "8.790 MeV", "Page Up", "Export SVG",
                      "Chin. Phys. C 45, 030002 (2021)", "(log scale)",
                      "Main decay mode", "Okabe", "valley of stability"],
    "index.html": ["中文帮助", "English Help", "结合能", "binding energy"],
}
TOC_NAMES = ["中文帮助", "English Help", "概述", "结合能的计算", "错误信息", "Overview",
             "Calculating the binding energy", "Error messages", "选择核素", "Choosing a nuclide",
             "核素数据", "Nuclide data", "核素图", "The chart of nuclides"]
INDEX_NAMES = ["DeltaE", "binding energy", "结合能", "electronvolt", "电子伏特", "AME2020", "核素",
               "NUBASE2020", "chart of nuclides", "magic numbers"]

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)
    return condition


def list_files(help_file):
    names = []

    def collect(_handle, unit, _context):
        names.append(unit.path.decode("utf-8", "replace"))
        return chmlib.CHM_ENUMERATOR_CONTINUE

    chmlib.chm_enumerate(help_file.file, chmlib.CHM_ENUMERATE_ALL, collect, None)
    return names


def read_object(help_file, path):
    result, unit = help_file.ResolveObject(path.encode("utf-8"))
    if result != chmlib.CHM_RESOLVE_SUCCESS:
        return None
    size, data = help_file.RetrieveObject(unit)
    return data if size else b""


def sitemap_entries(text):
    """(Name, Local) pairs of a contents or index sitemap."""
    entries = []
    for block in re.findall(r"<OBJECT[^>]*text/sitemap[^>]*>(.*?)</OBJECT>", text, re.S | re.I):
        params = re.findall(r'<param\s+name="([^"]*)"\s+value="([^"]*)"', block, re.I)
        name = next((v for k, v in params if k.lower() == "name"), None)
        local = next((v for k, v in params if k.lower() == "local"), None)
        entries.append((name, local))
    return entries


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    # The phrases are Chinese; never fail on a terminal that cannot show them.
    sys.stdout.reconfigure(errors="backslashreplace")
    help_file = chm.CHMFile()
    if not check(help_file.LoadCHM(argv[1]) == 1, f"{argv[1]} opens as a CHM file"):
        return 1

    names = list_files(help_file)
    print(f"        {len(names)} objects in the file")
    for expected in EXPECTED_FILES:
        check(expected in names, f"holds {expected}")

    check(help_file.home == b"/index.html", "default topic is index.html")
    check(help_file.topics == b"/Nuklidor.hhc", "contents file is Nuklidor.hhc")
    check(help_file.index == b"/Nuklidor.hhk", "index file is Nuklidor.hhk")
    lcid = help_file.GetLCID()
    check(lcid is not None and lcid[0] == b"cp936", f"language is Chinese, code page 936 ({lcid})")
    check(help_file.title.decode(CODE_PAGE, "replace") == TITLE, "title is " + TITLE)

    toc_raw = help_file.GetTopicsTree()
    if check(toc_raw is not None, "contents can be read"):
        toc = sitemap_entries(toc_raw.decode(CODE_PAGE))
        toc_names = [name for name, _ in toc]
        toc_locals = {local for _, local in toc}
        for name in TOC_NAMES:
            check(name in toc_names, f"contents list '{name}'")
        for expected in EXPECTED_FILES:
            if expected.endswith(".html"):
                check(expected[1:] in toc_locals, f"contents lead to {expected[1:]}")
        for name, local in toc:
            check(local is not None and "/" + local in names, f"contents entry '{name}' leads to a page")

    index_raw = read_object(help_file, "/Nuklidor.hhk")
    if check(index_raw is not None, "index can be read"):
        index = sitemap_entries(index_raw.decode(CODE_PAGE))
        index_names = [name for name, _ in index]
        for name in INDEX_NAMES:
            check(name in index_names, f"index lists '{name}'")
        check(all(local and "/" + local in names for _, local in index), "every index entry leads to a page")

    for page, phrases in PHRASES.items():
        data = read_object(help_file, "/" + page)
        if not check(data is not None, f"{page} can be read"):
            continue
        check(b"charset=gb2312" in data, f"{page} declares charset gb2312")
        try:
            text = data.decode(CODE_PAGE)
        except UnicodeDecodeError as error:
            check(False, f"{page} decodes as {CODE_PAGE}: {error}")
            continue
        for phrase in phrases:
            check(phrase in text, f"{page} says '{phrase}'")
        base = page.rsplit("/", 1)[0] + "/" if "/" in page else ""
        for link in re.findall(r'href="([^"#:]+)(?:#[^"]*)?"', text):
            parts = []
            for part in (base + link).split("/"):
                if part == "..":
                    parts = parts[:-1]
                elif part not in ("", "."):
                    parts.append(part)
            check("/" + "/".join(parts) in names, f"{page} links to an existing {link}")

    if help_file.IsSearchable():
        found = help_file.Search(b"DeltaE")
        check(found is not None and found[1], "full-text search finds DeltaE")

    help_file.CloseCHM()
    print(f"{len(failures)} checks failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
