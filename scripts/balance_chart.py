"""The balance chart: attempts and coin balance per gate, one line per seed."""

import matplotlib

matplotlib.use("Agg")  # no display on CI or headless machines
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import MaxNLocator, MultipleLocator  # noqa: E402


def write_chart(path, per_seed, seeds):
    """Writes a two-panel PNG; per_seed[i] is the seed_gates() map of seeds[i]."""
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 7.5), sharex=True, dpi=80)
    for seed, gates in zip(seeds, per_seed):
        xs = sorted(gates)
        top.plot(xs, [gates[g]["attempts"] for g in xs], marker="o", markersize=3, linewidth=1.2,
                 label="seed %d" % seed)
        bottom.plot(xs, [gates[g]["balance"] for g in xs], marker="o", markersize=3, linewidth=1.2)
    top.set_title("Greedy bot: attempts per gate")
    top.set_ylabel("attempts")
    top.yaxis.set_major_locator(MaxNLocator(integer=True))
    bottom.set_title("Coin balance after shopping before the gate")
    bottom.set_ylabel("coins")
    bottom.set_xlabel("gate")
    bottom.xaxis.set_major_locator(MultipleLocator(1))
    for ax in (top, bottom):
        ax.grid(True, alpha=0.3)
    top.legend(loc="upper left", ncol=5, fontsize="small")
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)
